-- A transaction interface in the style of verification component libraries: a record of resolved fields
-- (integers resolved by maximum, std_logic_vectors resolved per element, toggling request and
-- acknowledge counters) shared by a test controller and a verification component that both drive the
-- whole record through inout signal parameters; the controller puts a request and waits for the
-- acknowledge, the component carries out the operation on a simple bus and answers.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package trans_pkg is
  function resolved_max(v : integer_vector) return integer;
  subtype rint is resolved_max integer;
  type operation_t is (none, write_op, read_op, wait_clocks);

  type trans_rec_t is record
    rdy : rint;
    ack : rint;
    operation : rint;
    addr : std_logic_vector(7 downto 0);
    data_to : std_logic_vector(15 downto 0);
    data_from : std_logic_vector(15 downto 0);
    count : rint;
  end record;

  procedure request(signal rec : inout trans_rec_t);
  procedure wait_for_transaction(signal clk : in std_logic; signal rec : inout trans_rec_t);
  procedure done(signal rec : inout trans_rec_t);
  procedure write(signal rec : inout trans_rec_t; a : natural; d : std_logic_vector(15 downto 0));
  procedure read(signal rec : inout trans_rec_t; a : natural; d : out std_logic_vector(15 downto 0));
  procedure wait_clocks(signal rec : inout trans_rec_t; n : natural);
end package;

package body trans_pkg is
  function resolved_max(v : integer_vector) return integer is
    variable r : integer := integer'low;
  begin
    for i in v'range loop
      if v(i) > r then
        r := v(i);
      end if;
    end loop;
    return r;
  end function;

  procedure request(signal rec : inout trans_rec_t) is
  begin
    rec.rdy <= rec.rdy + 1;
    wait for 0 ns;
    wait until rec.ack = rec.rdy;
  end procedure;

  procedure wait_for_transaction(signal clk : in std_logic; signal rec : inout trans_rec_t) is
  begin
    if rec.rdy = rec.ack then
      wait until rec.rdy /= rec.ack;
    end if;
  end procedure;

  procedure done(signal rec : inout trans_rec_t) is
  begin
    rec.ack <= rec.ack + 1;
    wait for 0 ns;
  end procedure;

  procedure write(signal rec : inout trans_rec_t; a : natural; d : std_logic_vector(15 downto 0)) is
  begin
    rec.operation <= operation_t'pos(write_op);
    rec.addr <= std_logic_vector(to_unsigned(a, 8));
    rec.data_to <= d;
    request(rec);
  end procedure;

  procedure read(signal rec : inout trans_rec_t; a : natural; d : out std_logic_vector(15 downto 0)) is
  begin
    rec.operation <= operation_t'pos(read_op);
    rec.addr <= std_logic_vector(to_unsigned(a, 8));
    request(rec);
    d := rec.data_from;
  end procedure;

  procedure wait_clocks(signal rec : inout trans_rec_t; n : natural) is
  begin
    rec.operation <= operation_t'pos(wait_clocks);
    rec.count <= n;
    request(rec);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity bus_vc is
  port (
    clk : in std_logic;
    rec : inout trans_rec_t;
    bus_addr : out std_logic_vector(7 downto 0);
    bus_wdata : out std_logic_vector(15 downto 0);
    bus_rdata : in std_logic_vector(15 downto 0);
    bus_we, bus_en : out std_logic
  );
end entity;

architecture model of bus_vc is
begin
  process
    variable op : operation_t;
  begin
    -- the component leaves every field to the controller except the acknowledge and read data
    rec <= (rdy => integer'low, ack => 0, operation => integer'low, addr => (others => 'Z'),
            data_to => (others => 'Z'), data_from => (others => '0'), count => integer'low);
    bus_en <= '0';
    bus_we <= '0';
    loop
      wait_for_transaction(clk, rec);
      op := operation_t'val(rec.operation);
      case op is
        when write_op =>
          wait until rising_edge(clk);
          bus_addr <= rec.addr;
          bus_wdata <= rec.data_to;
          bus_we <= '1';
          bus_en <= '1';
          wait until rising_edge(clk);
          bus_en <= '0';
          bus_we <= '0';
        when read_op =>
          wait until rising_edge(clk);
          bus_addr <= rec.addr;
          bus_en <= '1';
          wait until rising_edge(clk);
          bus_en <= '0';
          wait until rising_edge(clk);
          rec.data_from <= bus_rdata;
        when wait_clocks =>
          for i in 1 to rec.count loop
            wait until rising_edge(clk);
          end loop;
        when none =>
          report "empty transaction" severity error;
      end case;
      done(rec);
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
  signal rec : trans_rec_t;
  signal addr : std_logic_vector(7 downto 0);
  signal wdata, rdata : std_logic_vector(15 downto 0);
  signal we, en : std_logic;
  signal stop_clk : boolean := false;
  type mem_t is array (0 to 255) of std_logic_vector(15 downto 0);
begin
  clk <= not clk after 5 ns when not stop_clk;

  vc : entity work.bus_vc port map (clk, rec, addr, wdata, rdata, we, en);

  memory : process (clk)
    variable mem : mem_t := (others => x"0000");
  begin
    if rising_edge(clk) and en = '1' then
      if we = '1' then
        mem(to_integer(unsigned(addr))) := wdata;
      else
        rdata <= mem(to_integer(unsigned(addr)));
      end if;
    end if;
  end process;

  ctrl : process
    variable d : std_logic_vector(15 downto 0);
    variable t0 : time;
  begin
    rec <= (rdy => 0, ack => integer'low, operation => 0, addr => (others => 'Z'),
            data_to => (others => 'Z'), data_from => (others => 'Z'), count => 0);
    wait for 0 ns;
    write(rec, 16#10#, x"cafe");
    write(rec, 16#11#, x"0042");
    report "writes done at " & time'image(now) & ", rdy " & integer'image(rec.rdy) & " ack "
      & integer'image(rec.ack);
    t0 := now;
    wait_clocks(rec, 4);
    report "waited " & time'image(now - t0);
    read(rec, 16#11#, d);
    report "read x11 = x" & to_hstring(d) & " at " & time'image(now);
    read(rec, 16#10#, d);
    report "read x10 = x" & to_hstring(d) & " at " & time'image(now);
    read(rec, 16#12#, d);
    report "read x12 = x" & to_hstring(d) & ", address bus " & to_string(rec.addr);
    stop_clk <= true;
    wait;
  end process;
end architecture;
