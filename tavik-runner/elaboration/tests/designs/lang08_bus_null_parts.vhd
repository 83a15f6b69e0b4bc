library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal b : std_logic_vector(3 downto 0) bus := "ZZZZ";
  signal en : boolean := false;
begin
  g: block (en) begin
    b <= guarded "1010";
  end block;
  process begin
    b <= "0011";
    wait for 1 ns;
    report "b " & to_string(b);
    b(1 downto 0) <= null;
    wait for 1 ns;
    report "b " & to_string(b);
    b <= null;
    en <= true;
    wait for 1 ns;
    report "b " & to_string(b);
    en <= false;
    wait for 1 ns;
    report "b " & to_string(b);
    wait;
  end process;
end architecture;
