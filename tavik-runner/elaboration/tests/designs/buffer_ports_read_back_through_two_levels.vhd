library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity acc is
  generic (W : positive := 8);
  port (clk, rst : in std_logic; inc : in unsigned(W - 1 downto 0); sum : buffer unsigned(W - 1 downto 0); ovf : out std_logic);
end entity;
architecture rtl of acc is
  alias top_bit : std_logic is sum(W - 1);
begin
  process (clk)
    variable nxt : unsigned(W downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then sum <= (others => '0'); ovf <= '0';
      else
        nxt := ('0' & sum) + inc;
        sum <= nxt(W - 1 downto 0);
        ovf <= nxt(W) or ovf;     -- sticky, reads its own out port
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity acc_pair is
  generic (W : positive := 8);
  port (clk, rst : in std_logic; inc : in unsigned(W - 1 downto 0); s1 : out unsigned(W - 1 downto 0); s2 : buffer unsigned(W - 1 downto 0);
        ovfs : out std_logic_vector(1 downto 0); dv : out std_logic);
end entity;
architecture str of acc_pair is
begin
  a1 : entity work.acc generic map (W) port map (clk, rst, inc, s1, ovfs(0));
  -- second accumulator adds the first one's sum, read back from this entity's out port
  a2 : entity work.acc generic map (W) port map (clk => clk, rst => rst, inc => s1, sum => s2, ovf => ovfs(1));
  dv <= ovfs(1) when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal inc, s1, s2 : unsigned(11 downto 0) := (others => '0');
  signal ovfs : std_logic_vector(1 downto 0);
  signal dv : std_logic;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.acc_pair generic map (W => 12) port map (clk, rst, inc, s1, s2, ovfs, dv);
  process
    variable first_ovf : integer_vector(0 to 1) := (-1, -1);
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 2000 loop
      inc <= to_unsigned(i mod 7, 12);
      wait until rising_edge(clk);
      for k in 0 to 1 loop
        if ovfs(k) = '1' and first_ovf(k) < 0 then first_ovf(k) := i; end if;
      end loop;
    end loop;
    report "s1 " & integer'image(to_integer(s1)) & " s2 " & integer'image(to_integer(s2)) & " first overflows " & integer'image(first_ovf(0))
      & " " & integer'image(first_ovf(1)) & " dv " & std_logic'image(dv);
    stop <= true;
    wait;
  end process;
end architecture;
