-- A bench that probes and steers a DUT through external names: aliases of internal signals, a
-- constant and a shared variable of the DUT, objects inside generate blocks, and a monitor that takes
-- the subtype of a probed vector through 'subtype and its element through 'element.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package dut_pkg is
  type counter_t is protected
    procedure bump;
    impure function value return natural;
  end protected;
end package;

package body dut_pkg is
  type counter_t is protected body
    variable n : natural := 0;
    procedure bump is begin n := n + 1; end procedure;
    impure function value return natural is begin return n; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dut_pkg.all;

entity accumulator is
  generic (width : positive := 8; lanes : positive := 2);
  port (clk, rst : in std_logic; din : in std_logic_vector(width - 1 downto 0);
        sum : out std_logic_vector(width - 1 downto 0));
end entity;

architecture rtl of accumulator is
  constant version : string := "acc-1.2";
  signal acc : unsigned(width - 1 downto 0);
  signal overflow : std_logic := '0';
  shared variable events : counter_t;
begin
  sum <= std_logic_vector(acc);
  process (clk)
    variable next_acc : unsigned(width downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        acc <= (others => '0');
        overflow <= '0';
      else
        next_acc := ('0' & acc) + unsigned(din);
        acc <= next_acc(width - 1 downto 0);
        if next_acc(width) = '1' then
          overflow <= '1';
          events.bump;
        end if;
      end if;
    end if;
  end process;

  lane : for i in 0 to lanes - 1 generate
    signal parity : std_logic;
  begin
    parity <= xor acc(i * 2 + 1 downto i * 2);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal din, sum : std_logic_vector(7 downto 0) := (others => '0');
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.accumulator generic map (width => 8, lanes => 2)
    port map (clk => clk, rst => rst, din => din, sum => sum);

  monitor : block
    alias acc is <<signal .tb.dut.acc : ieee.numeric_std.unsigned>>;
    alias ovf is <<signal .tb.dut.overflow : std_logic>>;
    alias p0 is <<signal .tb.dut.lane(0).parity : std_logic>>;
    alias p1 is <<signal .tb.dut.lane(1).parity : std_logic>>;
  begin
    watch : process (ovf)
      variable snapshot : acc'subtype;
      variable bit0 : acc'element;
    begin
      if ovf = '1' then
        snapshot := acc;
        bit0 := snapshot(snapshot'low);
        report "overflow seen at " & time'image(now) & " acc " & to_hstring(snapshot) & " low bit "
          & std_logic'image(bit0) & " width " & integer'image(snapshot'length);
      end if;
    end process;

    parity : process (p0, p1)
    begin
      if now > 0 ns then
        report "parity " & std_logic'image(p0) & std_logic'image(p1) & " in " & p1'path_name;
      end if;
    end process;
  end block;

  stim : process
    constant version : string := <<constant .tb.dut.version : string>>;
    alias events is <<variable .tb.dut.events : work.dut_pkg.counter_t>>;
  begin
    report "dut version " & version & " width " & integer'image(<<constant .tb.dut.width : positive>>);
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 6 loop
      din <= std_logic_vector(to_unsigned(i * 37, 8));
      wait until rising_edge(clk);
    end loop;
    din <= x"00";
    wait until rising_edge(clk);
    wait for 1 ns;
    report "sum " & to_hstring(sum) & " overflow events " & integer'image(events.value);
    stop <= true;
    wait;
  end process;
end architecture;
