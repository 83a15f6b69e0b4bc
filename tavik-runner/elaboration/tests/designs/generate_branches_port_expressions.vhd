library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity stage is
  generic (MODE : string := "inv"; W : positive := 4);
  port (d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0); en : in std_logic := '1');
begin
  assert W < 16 report "W too large" severity failure;
end;
architecture rtl of stage is
begin
  g : if MODE = "inv" generate
    q <= not d when en = '1' else d;
  elsif MODE = "rev" generate
    r : for i in 0 to W - 1 generate q(i) <= d(W - 1 - i); end generate;
  else generate
    q <= d;
  end generate;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal x : std_logic_vector(3 downto 0) := "0011";
  signal y1, y2, y3, y4 : std_logic_vector(3 downto 0);
  type pair_t is record lo, hi : std_logic_vector(3 downto 0); end record;
  signal p : pair_t;
  constant sel : integer := 2;
begin
  u1 : entity work.stage generic map (MODE => "inv") port map (d => x, q => y1);
  u2 : entity work.stage generic map (MODE => "rev") port map (d => x, q => y2, en => open);
  u3 : entity work.stage generic map (MODE => "none") port map (d => not x, q => p.lo);
  u4 : entity work.stage port map (d => x and "0110", q => y4, en => '0');
  cg : case sel generate
    when 1 => y3 <= x;
    when 2 => y3 <= x(1 downto 0) & x(3 downto 2);
    when others => y3 <= (others => '0');
  end generate;
  p.hi <= y1;
  process begin
    wait for 1 ns;
    report to_string(y1) & " " & to_string(y2) & " " & to_string(p.lo) & " " & to_string(p.hi) & " " & to_string(y3) & " " & to_string(y4);
    wait;
  end process;
end;
