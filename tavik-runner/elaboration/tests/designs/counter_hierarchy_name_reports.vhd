library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (WIDTH : positive := 4);
  port (clk, rst : in std_logic; q : out unsigned(WIDTH - 1 downto 0));
end entity;

architecture rtl of counter is
  signal count : unsigned(WIDTH - 1 downto 0) := (others => '0');
  signal wrapped : boolean := false;
  signal level : natural := 0;
  constant NAME : string := count'path_name;
begin
  q <= count;
  level <= to_integer(count);
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        report "reset in " & count'path_name & " inst " & count'instance_name & " name " & NAME;
        count <= (others => '0');
      else
        count <= count + 1;
        wrapped <= count = 2 ** WIDTH - 1;
        if count = 2 ** WIDTH - 1 then
          report "wrap at " & wrapped'path_name & " label " & counter'simple_name;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal q   : unsigned(2 downto 0);
  signal stop_clk : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clk;
  dut : entity work.counter generic map (WIDTH => 3) port map (clk => clk, rst => rst, q => q);

  peek : block
  begin
  check : process
  begin
    report "check path " & check'path_name & " instance " & check'instance_name & " simple " & check'simple_name;
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 9 loop
      wait until falling_edge(clk);
      report "q=" & to_string(q);
    end loop;
    stop_clk <= true;
    wait;
  end process;
  end block;
end architecture;
