-- Generic subprograms of an entity with the box default take the subprogram of the profile visible where
-- the entity is instantiated, chosen with the actual of the generic type.
library ieee; use ieee.std_logic_1164.all;
entity reg is
  generic (type t; reset_value : t; function to_text(x : t) return string is <>);
  port (clk, rst : in std_logic; d : in t; q : out t);
end entity;
architecture a of reg is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then q <= reset_value; else q <= d; end if;
      report "d=" & to_text(d);
    end if;
  end process;
end architecture;
library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  signal clk, rst : std_logic := '0';
  signal d, q : std_logic_vector(3 downto 0) := "0000";
  signal n, m : integer := 0;
  function to_text(x : std_logic_vector) return string is begin return to_hstring(x); end function;
  function to_text(x : integer) return string is begin return integer'image(x); end function;
begin
  r1 : entity work.reg generic map (t => std_logic_vector(3 downto 0), reset_value => "1111")
    port map (clk => clk, rst => rst, d => d, q => q);
  r2 : entity work.reg generic map (t => integer, reset_value => -1)
    port map (clk => clk, rst => rst, d => n, q => m);
  process
  begin
    rst <= '1'; clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    report to_string(q) & " " & integer'image(m);
    rst <= '0'; d <= "1010"; n <= 5; clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
    report to_string(q) & " " & integer'image(m);
    wait;
  end process;
end architecture;
