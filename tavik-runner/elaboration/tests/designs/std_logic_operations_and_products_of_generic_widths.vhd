-- Instances of one entity at several widths: std_logic_1164 "and", "or", "xor", "nand", "nor", "xnor" and
-- "not" on std_logic_vector ports and on vectors passed to a function, numeric_std's on unsigned, and "*" of
-- two vectors and of a vector and an integer, all of lengths that come from the generics; an 'X' from one
-- clock on.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity mixer is
  generic (W : positive; V : positive; K : integer := -5);
  port (clk : in std_logic; a, b : in std_logic_vector(W-1 downto 0); c : in std_logic_vector(0 to W-1);
        p : in unsigned(V-1 downto 0); sig : out std_logic_vector(W-1 downto 0);
        prod : out unsigned(W+V-1 downto 0); scaled : out signed(2*W-1 downto 0));
end entity;
architecture rtl of mixer is
  function mix(x, y : std_logic_vector) return std_logic_vector is
  begin
    return (x xor y) nand (not x);
  end function;
  signal acc : std_logic_vector(W-1 downto 0) := (others => '0');
begin
  process (clk)
    variable t : std_logic_vector(W-1 downto 0);
    variable u : unsigned(W-1 downto 0);
  begin
    if rising_edge(clk) then
      t := (a and b) or (not c);
      t := t xor acc;
      t := (t nor b) xnor mix(a, c);
      u := (unsigned(a) or unsigned(acc)) xor not unsigned(b);
      acc <= t xor std_logic_vector(u);
      prod <= unsigned(a) * p;
      scaled <= signed(b) * K - signed(acc) * (K / 2 - 1);
    end if;
  end process;
  sig <= acc;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal cnt : unsigned(63 downto 0) := x"9E3779B97F4A7C15";
  signal key : unsigned(63 downto 0) := x"C2B2AE3D27D4EB4F";
  signal s1 : std_logic_vector(0 downto 0);
  signal s7 : std_logic_vector(6 downto 0);
  signal s8 : std_logic_vector(7 downto 0);
  signal s33 : std_logic_vector(32 downto 0);
  signal s64 : std_logic_vector(63 downto 0);
  signal s65 : std_logic_vector(64 downto 0);
  signal p1 : unsigned(63 downto 0);
  signal p7 : unsigned(13 downto 0);
  signal p8 : unsigned(23 downto 0);
  signal p33 : unsigned(63 downto 0);
  signal p64 : unsigned(64 downto 0);
  signal p65 : unsigned(65 downto 0);
  signal q1 : signed(1 downto 0);
  signal q7 : signed(13 downto 0);
  signal q8 : signed(15 downto 0);
  signal q33 : signed(65 downto 0);
  signal q64 : signed(127 downto 0);
  signal q65 : signed(129 downto 0);
  signal x : std_logic_vector(64 downto 0);
  signal y : std_logic_vector(64 downto 0);
  signal bad : std_logic := '0';
begin
  x <= std_logic_vector(cnt(63 downto 4)) & (cnt(3) xor bad) & std_logic_vector(cnt(2 downto 0) & cnt(0));
  y <= std_logic_vector(key(0) & key);
  u1 : entity work.mixer generic map (1, 63, -1) port map (clk, x(0 downto 0), y(5 downto 5), y(9 downto 9), key(62 downto 0),
                                                     s1, p1, q1);
  u7 : entity work.mixer generic map (7, 7) port map (clk, x(6 downto 0), y(6 downto 0), y(13 downto 7), cnt(6 downto 0),
                                                    s7, p7, q7);
  u8 : entity work.mixer generic map (8, 16) port map (clk, x(7 downto 0), y(7 downto 0), y(15 downto 8),
                                                     key(15 downto 0), s8, p8, q8);
  u33 : entity work.mixer generic map (33, 31) port map (clk, x(32 downto 0), y(40 downto 8), y(64 downto 32),
                                                       cnt(30 downto 0), s33, p33, q33);
  u64 : entity work.mixer generic map (64, 1) port map (clk, x(63 downto 0), y(63 downto 0), y(64 downto 1),
                                                      key(0 downto 0), s64, p64, q64);
  u65 : entity work.mixer generic map (65, 1) port map (clk, x, y, y, cnt(5 downto 5), s65, p65, q65);
  process begin
    for i in 0 to 47 loop
      clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
      cnt <= cnt(61 downto 0) * to_unsigned(3, 2) + key(63 downto 1) + i;
      key <= key xor (key(60 downto 0) & "101") xor cnt;
      if i = 40 then
        bad <= 'X';
      end if;
      if i mod 6 = 5 or i >= 40 then
        report "i=" & integer'image(i) & " " & to_hstring(s1) & " " & to_hstring(s7) & " " & to_hstring(s8) & " " &
               to_hstring(s33) & " " & to_hstring(s64) & " " & to_hstring(s65);
        report "  p " & to_hstring(p1) & " " & to_hstring(p7) & " " & to_hstring(p8) & " " & to_hstring(p33) & " " &
               to_hstring(p64) & " " & to_hstring(p65);
        report "  q " & to_hstring(q1) & " " & to_hstring(q7) & " " & to_hstring(q8) & " " & to_hstring(q33) & " " &
               to_hstring(q64) & " " & to_hstring(q65);
      end if;
    end loop;
    wait;
  end process;
end architecture;
