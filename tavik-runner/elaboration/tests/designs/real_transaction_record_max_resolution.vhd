-- A test bench split into a test controller and a verification component that talk through one
-- transaction record whose fields are resolved by the largest value (integers, times, booleans, an
-- enumeration resolved by a function of its own, std_logic_vectors resolved per element), with a toggle handshake: the controller requests a
-- transaction by toggling Rdy and waits on Ack; the component runs it on a simple memory bus.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package trans_pkg is
  function max_of(v : integer_vector) return integer;
  function max_of(v : time_vector) return time;
  function max_of(v : boolean_vector) return boolean;
  subtype int_max is max_of integer;
  subtype time_max is max_of time;
  subtype bool_max is max_of boolean;
  type op_t is (op_none, op_write, op_read, op_idle, op_finish);
  type op_vector is array (natural range <>) of op_t;
  function resolve_op(v : op_vector) return op_t;
  subtype op_res is resolve_op op_t;

  type trans_rec is record
    rdy : bool_max;
    ack : bool_max;
    op : op_res;
    addr : int_max;
    data_to : std_logic_vector(15 downto 0);
    data_from : std_logic_vector(15 downto 0);
    count : int_max;
    latency : time_max;
  end record;

  constant TRANS_INIT : trans_rec := (false, false, op_none, integer'low, (others => 'Z'), (others => 'Z'),
                                      integer'low, time'low);

  procedure request(signal t : inout trans_rec);
  procedure wait_for_request(signal clk : in std_logic; signal t : inout trans_rec);
  procedure done(signal t : inout trans_rec);

  procedure bus_write(signal t : inout trans_rec; addr : natural; data : std_logic_vector(15 downto 0));
  procedure bus_read(signal t : inout trans_rec; addr : natural; data : out std_logic_vector(15 downto 0));
  procedure bus_idle(signal t : inout trans_rec; cycles : natural);
end package;

package body trans_pkg is
  -- The predefined MAXIMUM of each vector type, with a null vector giving the type's lowest value.
  function max_of(v : integer_vector) return integer is
  begin
    return maximum(v);
  end function;

  function max_of(v : time_vector) return time is
  begin
    return maximum(v);
  end function;

  function max_of(v : boolean_vector) return boolean is
  begin
    return maximum(v);
  end function;

  function resolve_op(v : op_vector) return op_t is
    variable r : op_t := op_none;
  begin
    for i in v'range loop
      if v(i) /= op_none then
        assert r = op_none report "two drivers request an operation" severity error;
        r := v(i);
      end if;
    end loop;
    return r;
  end function;

  procedure request(signal t : inout trans_rec) is
  begin
    t.rdy <= not t.rdy;
    wait on t.ack;
  end procedure;

  procedure wait_for_request(signal clk : in std_logic; signal t : inout trans_rec) is
  begin
    if t.rdy = t.ack then
      wait on t.rdy;
    end if;
    wait until rising_edge(clk);
  end procedure;

  procedure done(signal t : inout trans_rec) is
  begin
    t.ack <= not t.ack;
  end procedure;

  procedure bus_write(signal t : inout trans_rec; addr : natural; data : std_logic_vector(15 downto 0)) is
  begin
    t.op <= op_write;
    t.addr <= addr;
    t.data_to <= data;
    request(t);
    t.op <= op_none;
  end procedure;

  procedure bus_read(signal t : inout trans_rec; addr : natural; data : out std_logic_vector(15 downto 0)) is
  begin
    t.op <= op_read;
    t.addr <= addr;
    request(t);
    data := t.data_from;
    t.op <= op_none;
  end procedure;

  procedure bus_idle(signal t : inout trans_rec; cycles : natural) is
  begin
    t.op <= op_idle;
    t.count <= cycles;
    request(t);
    t.op <= op_none;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity mem_vc is
  generic (WAIT_STATES : natural := 2);
  port (
    clk : in std_logic;
    trans : inout trans_rec;
    addr : out std_logic_vector(7 downto 0);
    wdata : out std_logic_vector(15 downto 0);
    rdata : in std_logic_vector(15 downto 0);
    we, re : out std_logic);
end entity;

architecture model of mem_vc is
begin
  process
    variable t0 : time;
    variable transactions : natural := 0;
  begin
    -- This side drives only the fields it answers.
    trans <= TRANS_INIT;
    we <= '0';
    re <= '0';
    addr <= (others => '0');
    wdata <= (others => '0');
    loop
      wait_for_request(clk, trans);
      t0 := now;
      transactions := transactions + 1;
      case trans.op is
        when op_write =>
          addr <= std_logic_vector(to_unsigned(trans.addr, 8));
          wdata <= trans.data_to;
          we <= '1';
          wait until rising_edge(clk);
          we <= '0';
        when op_read =>
          addr <= std_logic_vector(to_unsigned(trans.addr, 8));
          re <= '1';
          for i in 1 to WAIT_STATES loop
            wait until rising_edge(clk);
          end loop;
          re <= '0';
          trans.data_from <= rdata;
        when op_idle =>
          for i in 1 to trans.count loop
            wait until rising_edge(clk);
          end loop;
        when op_finish | op_none =>
          report "unexpected operation " & op_t'image(trans.op) severity error;
      end case;
      trans.latency <= now - t0;
      done(trans);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal trans : trans_rec;
  signal addr : std_logic_vector(7 downto 0);
  signal wdata, rdata : std_logic_vector(15 downto 0);
  signal we, re : std_logic;
  signal stop_clock : boolean := false;
  type mem_t is array (0 to 255) of std_logic_vector(15 downto 0);
  signal mem : mem_t := (others => x"0000");
begin
  clk <= not clk after 5 ns when not stop_clock;

  vc : entity work.mem_vc generic map (WAIT_STATES => 3) port map (clk, trans, addr, wdata, rdata, we, re);

  memory : process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(unsigned(addr))) <= wdata;
      end if;
      rdata <= mem(to_integer(unsigned(addr))) when re = '1' else (others => 'X');
    end if;
  end process;

  controller : process
    variable data : std_logic_vector(15 downto 0);
    variable errors : natural := 0;
  begin
    trans <= TRANS_INIT;
    trans.rdy <= false;
    wait for 0 ns;
    report "initial record: rdy " & boolean'image(trans.rdy) & " op " & op_t'image(trans.op) & " addr "
      & integer'image(trans.addr) & " data_to " & to_string(trans.data_to);
    for i in 0 to 7 loop
      bus_write(trans, 16 * i + 1, std_logic_vector(to_unsigned(i * 4369, 16)));
    end loop;
    report "write latency " & time'image(trans.latency) & " at " & to_string(now, ns);
    bus_idle(trans, 4);
    report "idle latency " & time'image(trans.latency);
    for i in 7 downto 0 loop
      bus_read(trans, 16 * i + 1, data);
      if data /= std_logic_vector(to_unsigned(i * 4369, 16)) then
        report "read " & to_hstring(data) & " at " & integer'image(16 * i + 1) severity error;
        errors := errors + 1;
      end if;
    end loop;
    report "read latency " & time'image(trans.latency) & ", last data " & to_hstring(data) & ", errors "
      & integer'image(errors) & ", data_from resolved " & to_hstring(trans.data_from) & " at " & to_string(now, ns);
    stop_clock <= true;
    wait;
  end process;
end architecture;
