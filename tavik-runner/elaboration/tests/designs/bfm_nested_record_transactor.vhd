-- A transactor record nests a request record and a response record, each with its own handshake; the
-- master BFM takes the whole transactor as an inout signal parameter and drives only the request part,
-- the slave takes it too and drives only the response part. Because each drives every field of the
-- record it is given, the fields the other side owns are released with 'Z' or a neutral value and the
-- resolved std_logic fields combine both sides.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package xactor_pkg is
  type request_t is record
    valid : std_logic;
    addr : std_logic_vector(3 downto 0);
  end record;
  type response_t is record
    ready : std_logic;
    data : std_logic_vector(7 downto 0);
  end record;
  type xactor_t is record
    req : request_t;
    rsp : response_t;
  end record;
  constant REQ_OFF : request_t := ('Z', "ZZZZ");
  constant RSP_OFF : response_t := ('Z', "ZZZZZZZZ");
  procedure master_read(signal x : inout xactor_t; constant addr : natural;
                        variable data : out std_logic_vector(7 downto 0); variable ok : out boolean);
  procedure slave_serve(signal x : inout xactor_t; constant count : positive);
end package;

package body xactor_pkg is
  procedure master_read(signal x : inout xactor_t; constant addr : natural;
                        variable data : out std_logic_vector(7 downto 0); variable ok : out boolean) is
  begin
    x.rsp <= RSP_OFF;
    x.req <= ('1', std_logic_vector(to_unsigned(addr, 4)));
    wait until x.rsp.ready = '1' for 30 ns;
    ok := x.rsp.ready = '1';
    data := x.rsp.data;
    x.req <= ('0', "ZZZZ");
    wait until x.rsp.ready /= '1' for 30 ns;
  end procedure;

  procedure slave_serve(signal x : inout xactor_t; constant count : positive) is
    variable a : natural;
  begin
    x.req <= REQ_OFF;
    x.rsp <= ('0', "ZZZZZZZZ");
    for k in 1 to count loop
      wait until x.req.valid = '1';
      a := to_integer(unsigned(x.req.addr));
      if a < 12 then
        wait for (a + 1) * 1 ns;
        x.rsp <= ('1', std_logic_vector(to_unsigned(a * 17, 8)));
        wait until x.req.valid = '0';
        x.rsp <= ('0', "ZZZZZZZZ");
      else
        -- addresses from 12 on are never answered
        wait until x.req.valid = '0';
      end if;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.xactor_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal x : xactor_t;
  signal done : boolean := false;
begin
  slave : process
  begin
    slave_serve(x, 4);
    report "slave done at " & time'image(now);
    wait;
  end process;

  master : process
    variable d : std_logic_vector(7 downto 0);
    variable ok : boolean;
    type addr_list is array (natural range <>) of natural;
    constant ADDRS : addr_list := (3, 11, 13, 5);
  begin
    for k in ADDRS'range loop
      master_read(x, ADDRS(k), d, ok);
      report "read " & integer'image(ADDRS(k)) & ": ok " & boolean'image(ok) & ", data " & to_hstring(d)
        & " at " & time'image(now);
    end loop;
    report "idle bus: req " & std_logic'image(x.req.valid) & " " & to_string(x.req.addr) & ", rsp "
      & std_logic'image(x.rsp.ready) & " " & to_string(x.rsp.data);
    done <= true;
    wait;
  end process;
end architecture;
