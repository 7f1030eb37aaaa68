# A python3-websockets server for the framework's client: echoes messages,
# closes the connection itself on "close please" and reports every closing
# handshake: who started it, the code and reason, and whether the client
# ended the TCP connection well before this server's close time-out.
# Prints "listening" once it accepts connections; serves two connections.
import asyncio
import sys
import time

import websockets

served = 0
done = asyncio.Event()


async def handler(ws, path=None):
    global served
    started = None
    try:
        async for message in ws:
            if message == "close please":
                started = time.monotonic()
                await ws.close(4002, "server bye")
                break
            await ws.send(message)
    except websockets.ConnectionClosed:
        pass
    if started is None:
        started = time.monotonic()
        who = "client"
    else:
        who = "server"
    await ws.wait_closed()
    took = time.monotonic() - started
    print("closed by", who, ws.close_code, ws.close_reason, "EOF in time" if took < 2 else "EOF after %.1fs" % took, flush=True)
    served += 1
    if served == 2:
        done.set()


async def main(port):
    async with websockets.serve(handler, "127.0.0.1", port, close_timeout=5):
        print("listening", flush=True)
        await asyncio.wait_for(done.wait(), 60)


asyncio.run(main(int(sys.argv[1])))
