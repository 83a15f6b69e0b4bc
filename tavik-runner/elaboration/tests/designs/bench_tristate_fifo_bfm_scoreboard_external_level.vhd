-- A FIFO behind a tri-state data bus: two bus masters in a package of BFM procedures drive the bus
-- in turn with 'Z' between, a protected scoreboard checks what comes out, an external name probes
-- the FIFO's fill level, and the bench ends with std.env.finish.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type scoreboard_t is protected
    procedure push (v : std_logic_vector(7 downto 0));
    impure function check (v : std_logic_vector(7 downto 0)) return boolean;
    impure function pending return natural;
    impure function errors return natural;
  end protected scoreboard_t;
end package sb_pkg;

package body sb_pkg is
  type scoreboard_t is protected body
    type store_t is array (0 to 15) of std_logic_vector(7 downto 0);
    variable store : store_t;
    variable head, tail, fails : natural := 0;

    procedure push (v : std_logic_vector(7 downto 0)) is
    begin
      store(tail mod 16) := v;
      tail := tail + 1;
    end procedure;

    impure function check (v : std_logic_vector(7 downto 0)) return boolean is
      variable ok : boolean;
    begin
      if head = tail then
        fails := fails + 1;
        return false;
      end if;
      ok := store(head mod 16) = v;
      head := head + 1;
      if not ok then
        fails := fails + 1;
      end if;
      return ok;
    end function;

    impure function pending return natural is
    begin
      return tail - head;
    end function;

    impure function errors return natural is
    begin
      return fails;
    end function;
  end protected body scoreboard_t;
end package body sb_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bfm_pkg is
  procedure bus_write (signal clk : in std_logic; signal bus_d : out std_logic_vector;
                       signal wr : out std_logic; value : in natural);
  procedure bus_read (signal clk : in std_logic; signal bus_d : in std_logic_vector;
                      signal rd : out std_logic; value : out std_logic_vector);
end package bfm_pkg;

package body bfm_pkg is
  procedure bus_write (signal clk : in std_logic; signal bus_d : out std_logic_vector;
                       signal wr : out std_logic; value : in natural) is
  begin
    wait until falling_edge(clk);
    bus_d <= std_logic_vector(to_unsigned(value, bus_d'length));
    wr <= '1';
    wait until falling_edge(clk);
    bus_d <= (bus_d'range => 'Z');
    wr <= 'Z';
  end procedure;

  procedure bus_read (signal clk : in std_logic; signal bus_d : in std_logic_vector;
                      signal rd : out std_logic; value : out std_logic_vector) is
  begin
    wait until falling_edge(clk);
    rd <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    value := bus_d;
    wait until falling_edge(clk);
    rd <= 'Z';
  end procedure;
end package body bfm_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (DEPTH : positive := 4);
  port (
    clk : in std_logic;
    wr, rd : in std_logic;
    data : inout std_logic_vector(7 downto 0);
    full, empty : out std_logic);
end entity fifo;

architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(7 downto 0);
  signal mem : mem_t;
  signal level : natural range 0 to DEPTH := 0;
  signal rp, wp : natural range 0 to DEPTH - 1 := 0;
  signal dout : std_logic_vector(7 downto 0) := (others => '0');
  signal oe : std_logic := '0';
begin
  process (clk)
    variable l : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      l := level;
      oe <= '0';
      if wr = '1' and l < DEPTH then
        mem(wp) <= data;
        wp <= (wp + 1) mod DEPTH;
        l := l + 1;
      end if;
      if rd = '1' and level > 0 then
        dout <= mem(rp);
        oe <= '1';
        rp <= (rp + 1) mod DEPTH;
        l := l - 1;
      end if;
      level <= l;
    end if;
  end process;
  data <= dout when oe = '1' else (others => 'Z');
  full <= '1' when level = DEPTH else '0';
  empty <= '1' when level = 0 else '0';
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;
use work.bfm_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => 'Z');
  signal wr, rd : std_logic := 'L';
  signal full, empty : std_logic;
  signal running : boolean := true;
  signal turn : natural := 0;
  shared variable sb : scoreboard_t;
begin
  clk <= not clk after 5 ns when running;
  wr <= 'L';
  rd <= 'L';

  dut : entity work.fifo generic map (DEPTH => 3) port map (clk, wr, rd, data, full, empty);

  master_a : process
  begin
    data <= (others => 'Z');
    wr <= 'Z';
    for i in 1 to 2 loop
      sb.push(std_logic_vector(to_unsigned(16 * i + 1, 8)));
      bus_write(clk, data, wr, 16 * i + 1);
    end loop;
    turn <= 1;
    wait;
  end process;

  master_b : process
    variable v : std_logic_vector(7 downto 0);
    alias level is <<signal .tb.dut.level : natural range 0 to 3>>;
  begin
    data <= (others => 'Z');
    wr <= 'Z';
    rd <= 'Z';
    wait until turn = 1;
    for i in 1 to 2 loop
      sb.push(std_logic_vector(to_unsigned(i + 200, 8)));
      bus_write(clk, data, wr, i + 200);
    end loop;
    report "level after writes " & integer'image(level) & " full " & std_logic'image(full);
    for i in 1 to 4 loop
      bus_read(clk, data, rd, v);
      report "read " & to_hstring(v) & " ok " & boolean'image(sb.check(v)) & " level "
        & integer'image(level);
    end loop;
    report "pending " & integer'image(sb.pending) & " errors " & integer'image(sb.errors)
      & " empty " & std_logic'image(empty);
    running <= false;
    std.env.finish(sb.errors);
    wait;
  end process;
end architecture sim;
