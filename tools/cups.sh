#!/usr/bin/env bash
# Runs a command with a print server of its own: a CUPS server on a private socket with one
# raw queue as the default printer, stopped by its process id when the command ends, however
# it ends. The command sees CUPS_SERVER (the socket, which every CUPS client reads),
# E2E_QUEUE (the queue's name) and E2E_SPOOL (where each job's document stays as the program
# sent it: dNNNNN-001 for job NNNNN) and E2E_JOB_CACHE (the server's list of its jobs with
# their states, written at each change). The system's own print server is left alone. A command
# that stops the server (to see a print fail) starts it again with E2E_CUPSD_START, which
# leaves its process id in E2E_CUPSD_PID_FILE; that server is stopped at the end.
#   tools/cups.sh COMMAND [ARGUMENTS...]
set -euo pipefail

[[ $# -ge 1 ]] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || { echo "$0: cupsd needs root" >&2; exit 2; }
command -v cupsd >/dev/null || { echo "$0: cupsd is missing; run tools/setup.sh" >&2; exit 2; }

readonly queue=e2e
readonly start_timeout=20

# cupsd refuses a server root that others may write to; mktemp makes it 0700.
root=$(mktemp -d /tmp/hob-cups.XXXXXX)
pid_file=$root/cupsd.pid
stop_server() {
  local pid
  pid=$(cat "$pid_file" 2>/dev/null || true)
  if [[ -n $pid ]] && kill -CONT "$pid" 2>/dev/null && kill "$pid" 2>/dev/null; then
    # The server may be a child of the command, which cannot be waited for here.
    for _ in $(seq $((start_timeout * 10))); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  fi
  rm -rf "$root"
}
trap stop_server EXIT
trap "exit 130" INT TERM

mkdir -p "$root"/{spool/tmp,cache,state,log,ppd}
# The backends and filters run as lp and write their temporary files into the spool.
chgrp -R lp "$root/spool"
chmod 0710 "$root/spool"
chmod 1770 "$root/spool/tmp"

# A file device is refused unless allowed; /dev/null takes the document, while the spool
# keeps each job's file because the server preserves job files.
cat >"$root/cups-files.conf" <<EOF
FileDevice Yes
ServerRoot $root
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
EOF
cat >"$root/cupsd.conf" <<EOF
Listen $root/cups.sock
Browsing No
WebInterface No
LogLevel warn
PreserveJobFiles Yes
PreserveJobHistory Yes
# The queue is on disk at once, so a server killed and started again still has it.
DirtyCleanInterval 0
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
EOF

# Starts the server in the background and waits until it answers.
cat >"$root/start-cupsd" <<EOF
#!/usr/bin/env bash
cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
echo \$! >"$pid_file"
for _ in \$(seq $((start_timeout * 10))); do
  lpstat -r >/dev/null 2>&1 && exit 0
  kill -0 \$! 2>/dev/null || exit 1
  sleep 0.1
done
exit 1
EOF
chmod +x "$root/start-cupsd"
export CUPS_SERVER=$root/cups.sock
if ! "$root/start-cupsd"; then
  echo "$0: the print server did not start:" >&2
  cat "$root/log/error_log" >&2 2>/dev/null || true
  exit 1
fi

# A raw queue passes the document on unchanged; -m raw warns that raw queues are deprecated.
lpadmin -p "$queue" -E -v file:///dev/null -m raw 2>/dev/null
lpadmin -d "$queue"
[[ $(lpstat -d) == *"$queue"* ]] || { echo "$0: $queue did not become the default printer" >&2; exit 1; }

export E2E_QUEUE=$queue E2E_SPOOL=$root/spool E2E_CUPSD_START=$root/start-cupsd
export E2E_CUPSD_PID_FILE=$pid_file E2E_JOB_CACHE=$root/cache/job.cache
"$@"
