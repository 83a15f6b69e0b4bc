library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tree_add is
  generic (N : positive; W : positive; LEVEL : natural := 0);
  port (din : in std_logic_vector(N * W - 1 downto 0); sum : out unsigned(W + 7 downto 0));
end entity;
architecture rec of tree_add is
begin
  g_leaf : if N = 1 generate
    sum <= resize(unsigned(din), W + 8);
  elsif g_two: N = 2 generate
    sum <= resize(unsigned(din(W - 1 downto 0)), W + 8) + resize(unsigned(din(2 * W - 1 downto W)), W + 8);
  else generate
    constant NL : positive := N / 2;
    constant NR : positive := N - NL;
    signal sl, sr : unsigned(W + 7 downto 0);
  begin
    l : entity work.tree_add generic map (N => NL, W => W, LEVEL => LEVEL + 1) port map (din(NL * W - 1 downto 0), sl);
    r : entity work.tree_add generic map (N => NR, W => W, LEVEL => LEVEL + 1) port map (din => din(N * W - 1 downto NL * W), sum => sr);
    sum <= sl + sr;
    assert LEVEL < 6 report "too deep at " & tree_add'path_name severity failure;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity prio_enc is
  generic (W : positive);
  port (req : in std_logic_vector(W - 1 downto 0); idx : out natural; valid : out std_logic);
end entity;
architecture rec of prio_enc is
begin
  g : case W generate
    when w1: 1 =>
      idx <= 0;
      valid <= req(0);
    when others =>
      b : block
        constant H : positive := W / 2;
        signal il, ih : natural;
        signal vl, vh : std_logic;
      begin
        lo : entity work.prio_enc generic map (H) port map (req(H - 1 downto 0), il, vl);
        hi : entity work.prio_enc generic map (W - H) port map (req(W - 1 downto H), ih, vh);
        idx <= ih + H when vh = '1' else il;
        valid <= vh or vl;
      end block;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  constant N : positive := 11;
  constant W : positive := 4;
  signal din : std_logic_vector(N * W - 1 downto 0);
  signal sum : unsigned(W + 7 downto 0);
  signal req : std_logic_vector(12 downto 0) := (others => '0');
  signal idx : natural;
  signal valid : std_logic;
begin
  dut : entity work.tree_add generic map (N => N, W => W) port map (din, sum);
  pe : entity work.prio_enc generic map (13) port map (req, idx, valid);
  process
    variable expect : natural;
  begin
    for t in 0 to 4 loop
      expect := 0;
      for i in 0 to N - 1 loop
        din(i * W + W - 1 downto i * W) <= std_logic_vector(to_unsigned((i * 7 + t * 3) mod 16, W));
        expect := expect + (i * 7 + t * 3) mod 16;
      end loop;
      wait for 1 ns;
      report "sum " & integer'image(to_integer(sum)) & " expect " & integer'image(expect);
    end loop;
    for i in 0 to 12 loop
      req <= (others => '0');
      req(i) <= '1';
      if i > 2 then req(i / 3) <= '1'; end if;
      wait for 1 ns;
      report "prio " & to_string(req) & " -> " & integer'image(idx) & " " & to_string(valid);
    end loop;
    req <= (others => '0');
    wait for 1 ns;
    report "none " & to_string(valid) & " " & integer'image(idx);
    wait;
  end process;
end architecture;
