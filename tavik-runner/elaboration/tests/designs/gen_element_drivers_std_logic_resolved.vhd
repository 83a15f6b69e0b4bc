-- Elements of a std_logic_vector driven by processes of two generates and by one process of the whole
-- vector: each element resolves its drivers through the table.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  constant N : natural := 16;
  signal v : std_logic_vector(N - 1 downto 0);
  signal w : std_logic_vector(0 to N - 1) := (others => 'U');
begin
  first : for i in 0 to N - 1 generate
    v(i) <= '1' when i mod 2 = 0 else 'Z';
  end generate;
  second : for i in 0 to N - 1 generate
    p : process
    begin
      if i mod 4 = 0 then
        v(i) <= '0';
      elsif i mod 4 = 1 then
        v(i) <= 'H';
      else
        v(i) <= 'Z';
      end if;
      wait for 1 ns;
      v(i) <= 'Z';
      wait;
    end process;
  end generate;
  all_of : process
  begin
    v <= (others => 'L');
    wait for 2 ns;
    v <= (others => 'Z');
    wait;
  end process;
  -- Two generates over halves of w, the second over a descending range.
  low : for i in 0 to N / 2 - 1 generate
    w(i) <= 'L';
  end generate;
  high : for i in N - 1 downto N / 2 generate
    w(i) <= '1', '0' after 1 ns;
  end generate;
  process
  begin
    wait for 0 ns;
    report "v " & to_string(v) & " w " & to_string(w);
    wait for 1 ns;
    report "v " & to_string(v) & " w " & to_string(w);
    wait for 1 ns;
    report "v " & to_string(v);
    wait;
  end process;
end architecture;
