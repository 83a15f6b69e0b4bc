-- A package declared in a for generate body: each iteration has its own package and signals, which the
-- body's processes drive and read, and a record signal of it carries the iteration's state.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  constant lanes : positive := 3;
  signal clk : std_logic := '0';
  type word_array is array (0 to lanes - 1) of std_logic_vector(7 downto 0);
  signal results : word_array;
begin
  clk <= not clk after 5 ns when now < 60 ns;

  lane : for i in 0 to lanes - 1 generate
    package lane_regs is
      type regs_t is record
        count : unsigned(7 downto 0);
        busy : std_logic;
      end record;
      constant step : natural := i + 1;
      signal regs : regs_t := (count => (others => '0'), busy => '0');
      signal last : natural := 0;
    end package lane_regs;
    use lane_regs.all;
  begin
    tick : process (clk) is
    begin
      if rising_edge(clk) then
        regs.count <= regs.count + step;
        regs.busy <= not regs.busy;
        last <= to_integer(regs.count);
      end if;
    end process;

    results(i) <= std_logic_vector(regs.count);

    show : process is
    begin
      wait for 52 ns + i * 1 ns;
      report "lane " & integer'image(i) & ": count " & integer'image(to_integer(regs.count)) &
             ", busy " & std_logic'image(regs.busy) & ", last " & integer'image(last);
      wait;
    end process;
  end generate lane;

  final : process is
  begin
    wait for 70 ns;
    for i in 0 to lanes - 1 loop
      assert unsigned(results(i)) = 6 * (i + 1)
        report "lane " & integer'image(i) & " counted " & integer'image(to_integer(unsigned(results(i))))
        severity error;
    end loop;
    report "checked";
    wait;
  end process;
end architecture sim;
