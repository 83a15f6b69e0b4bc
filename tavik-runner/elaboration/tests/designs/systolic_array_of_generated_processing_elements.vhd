library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity pe is
  port (clk : in std_logic; a_in, b_in : in signed(7 downto 0); a_out, b_out : out signed(7 downto 0) := (others => '0'); acc : out signed(23 downto 0));
end entity;
architecture rtl of pe is
  signal acc_r : signed(23 downto 0) := (others => '0');
begin
  acc <= acc_r;
  process (clk)
  begin
    if rising_edge(clk) then
      a_out <= a_in;
      b_out <= b_in;
      acc_r <= acc_r + a_in * b_in;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
  generic (N : positive := 24);
end entity;
architecture sim of tb is
  type grid_t is array (0 to N, 0 to N) of signed(7 downto 0);
  type acc_t is array (0 to N - 1, 0 to N - 1) of signed(23 downto 0);
  signal a, b : grid_t;
  signal acc : acc_t;
  type vec_t is array (0 to N - 1) of signed(7 downto 0);
  signal a_feed, b_feed : vec_t := (others => (others => '0'));
  signal clk : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  feed : for i in 0 to N - 1 generate
    a(i, 0) <= a_feed(i);
    b(0, i) <= b_feed(i);
  end generate;
  rows : for i in 0 to N - 1 generate
    cols : for j in 0 to N - 1 generate
      u : entity work.pe port map (clk, a(i, j), b(i, j), a(i, j + 1), b(i + 1, j), acc(i, j));
    end generate;
  end generate;
  process
    variable tr : integer := 0;
    variable k : integer;
  begin
    -- skewed feed of A (rows) and B (columns): A(i,k) = i + k - 5, B(k,j) = k - j + 2
    for t in 0 to 3 * N loop
      for i in 0 to N - 1 loop
        k := t - i;
        if k >= 0 and k < N then
          a_feed(i) <= to_signed((i + k) mod 11 - 5, 8);
          b_feed(i) <= to_signed((k - i) mod 7 - 3, 8);
        else
          a_feed(i) <= (others => '0');
          b_feed(i) <= (others => '0');
        end if;
      end loop;
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    for i in 0 to N - 1 loop tr := tr + to_integer(acc(i, i)); end loop;
    report "trace " & integer'image(tr) & " c(1,2) " & integer'image(to_integer(acc(1, 2))) & " c(N-1,0) " & integer'image(to_integer(acc(N - 1, 0)));
    stop <= true;
    wait;
  end process;
end architecture;
