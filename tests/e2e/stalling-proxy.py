#!/usr/bin/env python3
"""A print server's socket that stalls in the middle of a document.

Listens at LISTEN and passes every connection on to the print server at SERVER, both ways,
except that of a document (a chunked POST to a printer) only the first STALL bytes after its
headers are passed on; then it reads no more from the client and keeps both ends open, as a
server that stopped reading would.
    stalling-proxy.py LISTEN SERVER STALL
"""
import os
import socket
import sys
import threading


def pass_back(server, client):
    try:
        while data := server.recv(65536):
            client.sendall(data)
    except OSError:
        pass


def serve(client, server_path, stall):
    server = socket.socket(socket.AF_UNIX)
    server.connect(server_path)
    threading.Thread(target=pass_back, args=(server, client), daemon=True).start()
    seen = b""  # the current request from its first byte, until its headers are complete
    passed = None  # bytes of the document passed on, once its headers are seen
    try:
        while data := client.recv(4096):
            if passed is None:
                # The client waits for each answer, so a request starts a read of its own.
                if data.startswith((b"POST ", b"GET ")):
                    seen = b""
                seen += data
                end = seen.find(b"\r\n\r\n")
                if end < 0 or not (seen.startswith(b"POST /printers/")
                                   and b"Transfer-Encoding: chunked" in seen[:end]):
                    server.sendall(data)
                    continue
                # The document's headers end in this read: they go on, its data is counted.
                body = seen[end + 4:]
                server.sendall(data[:len(data) - len(body)])
                passed = 0
                data = body
            server.sendall(data[:stall - passed])
            passed += len(data)
            if passed >= stall:
                threading.Event().wait()
    except OSError:
        pass


def main():
    listen_path, server_path, stall = sys.argv[1], sys.argv[2], int(sys.argv[3])
    if os.path.exists(listen_path):
        os.unlink(listen_path)
    listening = socket.socket(socket.AF_UNIX)
    listening.bind(listen_path)
    listening.listen(8)
    while True:
        client, _ = listening.accept()
        threading.Thread(target=serve, args=(client, server_path, stall), daemon=True).start()


main()
