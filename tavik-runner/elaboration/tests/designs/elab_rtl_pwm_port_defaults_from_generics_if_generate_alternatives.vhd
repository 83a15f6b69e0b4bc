-- A PWM with port defaults computed from generics (a duty input defaulted by to_unsigned of a generic)
-- left open or unassociated, and an if/elsif/else generate with alternative labels steered by boolean
-- and integer generics.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity pwm is
  generic (W : positive := 6; INIT_DUTY : natural := 20; INVERT : boolean := false; USE_DITHER : boolean := false; ALT : natural := 0);
  port (
    clk : in std_logic;
    en : in std_logic := '1';
    duty : in unsigned(W - 1 downto 0) := to_unsigned(INIT_DUTY, W);
    o : out std_logic;
    phase : out unsigned(W - 1 downto 0));
end entity;
architecture rtl of pwm is
  signal cnt : unsigned(W - 1 downto 0) := (others => '0');
  signal raw : std_logic;
begin
  process (clk) begin
    if rising_edge(clk) and en = '1' then cnt <= cnt + 1; end if;
  end process;
  gen_cmp : if d : USE_DITHER generate
    raw <= '1' when cnt(W - 1 downto 1) < duty(W - 1 downto 1) else '0';
  elsif p : ALT = 1 generate
    raw <= '1' when cnt <= duty else '0';
  else n : generate
    raw <= '1' when cnt < duty else '0';
  end generate;
  o <= not raw when INVERT else raw;
  phase <= cnt;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal o1, o2, o3, o4 : std_logic;
  signal p1, p2, p3, p4 : unsigned(5 downto 0);
  signal d4 : unsigned(5 downto 0) := to_unsigned(7, 6);
  signal en3 : std_logic := '0';
begin
  clk <= not clk after 1 ns;
  u1 : entity work.pwm port map (clk => clk, o => o1, phase => p1);
  u2 : entity work.pwm generic map (INIT_DUTY => 5, INVERT => true, ALT => 1) port map (clk => clk, en => open, duty => open, o => o2, phase => p2);
  u3 : entity work.pwm generic map (USE_DITHER => true) port map (clk, en3, open, o3, p3);
  u4 : entity work.pwm port map (clk, '1', d4, o4, p4);
  process
    variable h1, h2, h3, h4 : natural := 0;
  begin
    for i in 1 to 128 loop
      wait until rising_edge(clk);
      if o1 = '1' then h1 := h1 + 1; end if;
      if o2 = '1' then h2 := h2 + 1; end if;
      if o3 = '1' then h3 := h3 + 1; end if;
      if o4 = '1' then h4 := h4 + 1; end if;
      if i = 64 then en3 <= '1'; end if;
    end loop;
    report "highs " & integer'image(h1) & " " & integer'image(h2) & " " & integer'image(h3) & " " & integer'image(h4)
      & " phases " & integer'image(to_integer(p1)) & " " & integer'image(to_integer(p3));
    std.env.finish;
  end process;
end architecture;
