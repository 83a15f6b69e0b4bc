-- A test controller and a memory model connected by an inout record port whose fields resolve by maximum, with
-- unconstrained vector fields constrained at the signal; the two sides hand over transactions by counters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tr_pkg is
  function max_ulogic(s : std_ulogic_vector) return std_ulogic;
  subtype ulogic_max is max_ulogic std_ulogic;
  subtype slv_max_c is (max_ulogic) std_ulogic_vector;
  function max_int(v : integer_vector) return integer;
  subtype int_max is max_int integer;
  type op_t is (IDLE, WR, RD, DONE);
  type op_vec is array (natural range <>) of op_t;
  function max_op(v : op_vec) return op_t;
  subtype op_max is max_op op_t;

  type bus_rec_t is record
    rdy : int_max;
    ack : int_max;
    op : op_max;
    addr : slv_max_c;
    data_to : slv_max_c;
    data_from : slv_max_c;
    flag : ulogic_max;
  end record;

  procedure transact(signal rec : inout bus_rec_t; op : op_t; a : natural; d : natural := 0);
  procedure wait_for_transaction(signal rec : inout bus_rec_t);
  procedure transaction_done(signal rec : inout bus_rec_t);
end package;

package body tr_pkg is
  function max_ulogic(s : std_ulogic_vector) return std_ulogic is
    variable r : std_ulogic := '0';
  begin
    for i in s'range loop
      if s(i) > r then r := s(i); end if;
    end loop;
    return r;
  end function;
  function max_int(v : integer_vector) return integer is
    variable r : integer := integer'low;
  begin
    for i in v'range loop r := maximum(r, v(i)); end loop;
    return r;
  end function;
  function max_op(v : op_vec) return op_t is
    variable r : op_t := IDLE;
  begin
    for i in v'range loop
      if v(i) > r then r := v(i); end if;
    end loop;
    return r;
  end function;

  procedure transact(signal rec : inout bus_rec_t; op : op_t; a : natural; d : natural := 0) is
  begin
    rec.op <= op;
    rec.addr <= std_ulogic_vector(to_unsigned(a, rec.addr'length));
    rec.data_to <= std_ulogic_vector(to_unsigned(d, rec.data_to'length));
    rec.rdy <= rec.rdy + 1;
    wait until rec.ack = rec.rdy;
    rec.op <= IDLE;
  end procedure;

  procedure wait_for_transaction(signal rec : inout bus_rec_t) is
  begin
    if rec.rdy = rec.ack then
      wait until rec.rdy /= rec.ack;
    end if;
  end procedure;

  procedure transaction_done(signal rec : inout bus_rec_t) is
  begin
    rec.ack <= rec.ack + 1;
    wait for 0 ns;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tr_pkg.all;

entity mem_vc is
  generic (ADDR_W : positive; DATA_W : positive);
  port (clk : in std_logic; rec : inout bus_rec_t);
end entity;

architecture model of mem_vc is
  type mem_t is array (0 to 2**ADDR_W - 1) of std_ulogic_vector(DATA_W - 1 downto 0);
begin
  process
    variable mem : mem_t := (others => (others => '0'));
    variable n : natural := 0;
  begin
    rec.rdy <= integer'low;
    rec.op <= IDLE;
    rec.addr <= (rec.addr'range => '0');
    rec.data_to <= (rec.data_to'range => '0');
    rec.data_from <= (rec.data_from'range => '0');
    rec.flag <= '0';
    rec.ack <= 0;
    loop
      wait_for_transaction(rec);
      wait until rising_edge(clk);
      n := n + 1;
      case rec.op is
        when WR =>
          mem(to_integer(unsigned(rec.addr))) := rec.data_to;
        when RD =>
          rec.data_from <= mem(to_integer(unsigned(rec.addr)));
        when others =>
          rec.flag <= '1';
      end case;
      report mem_vc'path_name & " #" & integer'image(n) & " " & op_t'image(rec.op) & " @" & to_hstring(rec.addr)
        & " width " & integer'image(rec.data_from'length) & "/" & integer'image(DATA_W);
      transaction_done(rec);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tr_pkg.all;

entity test_ctrl is
  port (rec : inout bus_rec_t; finished : out boolean);
end entity;

architecture seq of test_ctrl is
begin
  process
  begin
    rec.rdy <= 0;
    rec.ack <= integer'low;
    rec.op <= IDLE;
    rec.addr <= (rec.addr'range => '0');
    rec.data_to <= (rec.data_to'range => '0');
    rec.data_from <= (rec.data_from'range => '0');
    rec.flag <= '0';
    wait for 1 ns;
    for i in 0 to 3 loop
      transact(rec, WR, i, 16#100# + i * 3);
    end loop;
    for i in 3 downto 0 loop
      transact(rec, RD, i);
      report "read " & integer'image(i) & " = " & to_hstring(rec.data_from) & " at " & time'image(now);
    end loop;
    transact(rec, DONE, 0);
    report "flag " & std_ulogic'image(rec.flag) & " rdy " & integer'image(rec.rdy) & " ack " & integer'image(rec.ack)
      & " addr'length " & integer'image(rec.addr'length) & " " & rec'path_name;
    finished <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.tr_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal finished : boolean := false;
  signal rec : bus_rec_t(addr(3 downto 0), data_to(11 downto 0), data_from(11 downto 0));
begin
  clk <= not clk after 5 ns when not finished;
  vc : entity work.mem_vc generic map (ADDR_W => 4, DATA_W => 12) port map (clk, rec);
  ctrl : entity work.test_ctrl port map (rec, finished);
end architecture;
