-- A clocked counter with synchronous reset, enable and a terminal-count output, beside a shift register
-- of generic width with serial and parallel load; the bench drives both and checks them cycle by cycle.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (WIDTH : positive := 4; MAX : natural := 9);
  port (
    clk, rst, en : in std_logic;
    count : out unsigned(WIDTH - 1 downto 0);
    tc : out std_logic
  );
end entity counter;

architecture rtl of counter is
  signal value : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        value <= (others => '0');
      elsif en = '1' then
        if value = MAX then
          value <= (others => '0');
        else
          value <= value + 1;
        end if;
      end if;
    end if;
  end process;
  count <= value;
  tc <= '1' when value = MAX and en = '1' else '0';
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity shift_reg is
  generic (N : positive);
  port (
    clk, load, shift, sin : in std_logic;
    pin : in std_logic_vector(N - 1 downto 0);
    q : out std_logic_vector(N - 1 downto 0);
    sout : out std_logic
  );
end entity shift_reg;

architecture rtl of shift_reg is
  signal r : std_logic_vector(N - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if load = '1' then
        r <= pin;
      elsif shift = '1' then
        r <= r(N - 2 downto 0) & sin;
      end if;
    end if;
  end process;
  q <= r;
  sout <= r(N - 1);
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst, en : std_logic := '0';
  signal count : unsigned(3 downto 0);
  signal tc : std_logic;
  signal load, shift, sin, sout : std_logic := '0';
  signal pin, q : std_logic_vector(5 downto 0) := (others => '0');
  signal stop_clock : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clock;

  cnt : entity work.counter generic map (WIDTH => 4, MAX => 5)
    port map (clk => clk, rst => rst, en => en, count => count, tc => tc);
  sr : entity work.shift_reg generic map (N => 6)
    port map (clk => clk, load => load, shift => shift, sin => sin, pin => pin, q => q, sout => sout);

  process
    procedure tick is
    begin
      wait until rising_edge(clk);
      wait for 1 ns;
    end procedure;
    variable wraps : natural := 0;
    variable serial : std_logic_vector(5 downto 0);
  begin
    rst <= '1';
    tick;
    rst <= '0';
    en <= '1';
    for i in 1 to 13 loop
      if tc = '1' then
        wraps := wraps + 1;
      end if;
      tick;
      report "cycle " & integer'image(i) & " count " & integer'image(to_integer(count)) & " tc " & to_string(tc);
    end loop;
    en <= '0';
    tick;
    tick;
    report "held at " & to_string(count);
    rst <= '1';
    en <= '1';
    tick;
    assert count = 0 report "synchronous reset failed" severity error;
    rst <= '0';
    report "wraps " & integer'image(wraps);

    pin <= "101100";
    load <= '1';
    tick;
    load <= '0';
    report "loaded " & to_string(q);
    shift <= '1';
    for i in 0 to 5 loop
      serial(5 - i) := sout;
      sin <= '1' when i mod 2 = 0 else '0';
      tick;
      report "shift " & integer'image(i) & " q " & to_string(q) & " sout " & std_logic'image(sout);
    end loop;
    shift <= '0';
    assert serial = "101100" report "serial out " & to_string(serial) severity error;
    assert q = "101010" report "q " & to_string(q) severity error;
    stop_clock <= true;
    report "done";
    wait;
  end process;
end architecture sim;
