library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  port (clk : in std_logic; load : in unsigned(3 downto 0); count : out unsigned(3 downto 0) := "0000");
end entity counter;

architecture rtl of counter is
  signal value : unsigned(3 downto 0) := "0000";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if load /= 0 then
        value <= load;
      else
        value <= value + 1;
      end if;
    end if;
  end process;
  count <= value;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  component counter is
    port (clk : in std_logic; load : in unsigned(3 downto 0); count : out unsigned(3 downto 0) := "0000");
  end component counter;
  signal clk : std_logic := '0';
  signal load_slv : std_logic_vector(3 downto 0) := "0000";
  signal count_slv : std_logic_vector(3 downto 0);
  signal count_bits : std_logic_vector(0 to 3);
begin
  -- The counter's unsigned ports mapped to std_logic_vector signals through type conversions.
  u : entity work.counter
    port map (clk => clk, load => unsigned(load_slv), std_logic_vector(count) => count_slv);
  c : component counter
    port map (clk => clk, load => unsigned(load_slv), std_logic_vector(count) => count_bits);

  process
  begin
    for i in 1 to 3 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
      report "count_slv=" & to_string(count_slv) & " count_bits=" & to_string(count_bits);
    end loop;
    load_slv <= "1010";
    wait for 0 ns;
    report "load seen in the same delta: count_slv=" & to_string(count_slv);
    clk <= '1';
    wait for 0 ns;
    wait for 0 ns;
    report "after one clock edge and two deltas: count_slv=" & to_string(count_slv);
    wait for 1 ns;
    report "count_slv=" & to_string(count_slv) & " count_bits=" & to_string(count_bits);
    wait;
  end process;
end architecture sim;
