-- A request/acknowledge channel: a resolved record carries requests from two BFMs (a procedure with an out
-- record signal parameter that waits on an in one) to a responder whose latency is a generic; the
-- resolution function warns when both BFMs request at once; a postponed process watches the channel and the
-- responder's read data arrives through a conversion of its out port.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package chan is
  type cmd_t is (idle, rd, wr);
  type req_t is record cmd : cmd_t; addr : natural; data : std_logic_vector(7 downto 0); who : natural; end record;
  type req_vec is array (natural range <>) of req_t;
  function pick(v : req_vec) return req_t;
  subtype req_r is pick req_t;
  constant no_req : req_t := (idle, 0, (others => 'Z'), 0);
  procedure send(signal r : out req_r; signal ack : in std_logic; constant me : natural;
                 constant c : cmd_t; constant a : natural; constant d : std_logic_vector(7 downto 0));
end;
package body chan is
  function pick(v : req_vec) return req_t is
    variable r : req_t := no_req;
  begin
    for i in v'range loop
      if v(i).cmd /= idle then
        if r.cmd /= idle then
          report "collision between " & integer'image(r.who) & " and " & integer'image(v(i).who) severity warning;
        end if;
        r := v(i);
      end if;
    end loop;
    return r;
  end;
  procedure send(signal r : out req_r; signal ack : in std_logic; constant me : natural;
                 constant c : cmd_t; constant a : natural; constant d : std_logic_vector(7 downto 0)) is
  begin
    r <= (c, a, d, me);
    wait until ack = '1' for 50 ns;
    if ack /= '1' then report "bfm " & integer'image(me) & " timed out" severity error; end if;
    r <= no_req;
    wait until ack = '0';
  end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.chan.all;
entity responder is
  generic (lat : time := 3 ns);
  port (req : in req_t; ack : out std_logic := '0'; rdata : out unsigned(7 downto 0) := (others => '0'));
end;
architecture rtl of responder is
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
begin
  process
    variable mem : mem_t := (others => x"00");
  begin
    wait until req.cmd /= idle;
    wait for lat;
    case req.cmd is
      when wr => mem(req.addr) := req.data;
      when rd => rdata <= unsigned(mem(req.addr));
      when idle => null;
    end case;
    ack <= '1';
    wait until req.cmd = idle;
    ack <= '0' after 1 ns;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.chan.all;
entity tb is end;
architecture a of tb is
  signal req : req_r := no_req;
  signal ack : std_logic;
  signal rd_int : integer := -1;
  function as_int(u : unsigned) return integer is begin return to_integer(u); end;
  signal done1, done2 : boolean := false;
begin
  dut : entity work.responder generic map (lat => 2 ns) port map (req => req, ack => ack, as_int(rdata) => rd_int);
  m1 : process begin
    send(req, ack, 1, wr, 3, x"A5");
    send(req, ack, 1, rd, 3, x"00");
    done1 <= true;
    wait;
  end process;
  m2 : process begin
    wait for 1 ns;
    send(req, ack, 2, wr, 7, x"3C");
    send(req, ack, 2, rd, 7, x"00");
    done2 <= true;
    wait;
  end process;
  watch : postponed process (req, ack, rd_int) begin
    report cmd_t'image(req.cmd) & " a=" & integer'image(req.addr) & " d=" & to_hstring(req.data) & " who="
      & integer'image(req.who) & " ack=" & std_logic'image(ack) & " rd=" & integer'image(rd_int);
  end process;
  fin : process begin
    wait until done1 and done2;
    report "both done at " & time'image(now);
    wait;
  end process;
end;
