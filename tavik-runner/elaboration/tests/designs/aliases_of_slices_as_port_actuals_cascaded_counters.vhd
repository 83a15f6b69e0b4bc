library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity nib_cnt is
  port (clk : in std_logic; inc : in std_logic; q : out std_logic_vector(3 downto 0); carry : out std_logic);
end entity;
architecture rtl of nib_cnt is
  signal c : unsigned(3 downto 0) := x"0";
begin
  q <= std_logic_vector(c);
  carry <= inc when c = 15 else '0';
  c <= c + 1 when rising_edge(clk) and inc = '1';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal word : std_logic_vector(15 downto 0);
  signal carries : std_logic_vector(0 to 4);
  alias lo : std_logic_vector(3 downto 0) is word(3 downto 0);
  alias hi_rev : std_logic_vector(0 to 3) is word(15 downto 12);
  alias c0 : std_logic is carries(0);
  signal mirror : std_logic_vector(0 to 15);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  c0 <= '1';
  u0 : entity work.nib_cnt port map (clk, c0, lo, carries(1));
  u1 : entity work.nib_cnt port map (clk, carries(1), word(7 downto 4), carries(2));
  u2 : entity work.nib_cnt port map (clk => clk, inc => carries(2), q => word(11 downto 8), carry => carries(3));
  u3 : entity work.nib_cnt port map (clk => clk, inc => carries(3), q => hi_rev, carry => carries(4));
  g : for i in word'reverse_range generate
    mirror(i) <= word(i);
  end generate;
  process
    variable wraps : natural := 0;
  begin
    for i in 1 to 70000 loop
      wait until rising_edge(clk);
      if carries(4) = '1' then wraps := wraps + 1; end if;
    end loop;
    wait for 1 ns;
    report "word " & to_hstring(word) & " = " & integer'image(to_integer(unsigned(word))) & " hi_rev " & to_string(hi_rev)
      & " mirror " & to_string(mirror) & " wraps " & integer'image(wraps) & " mirror'left " & integer'image(mirror'left);
    stop <= true;
    wait;
  end process;
end architecture;
