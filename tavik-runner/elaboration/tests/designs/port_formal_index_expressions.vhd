entity sub is
  generic (W : natural := 4);
  port (d : in bit_vector(W - 1 downto 0); q : out bit_vector(W - 1 downto 0));
end entity sub;

architecture rtl of sub is
begin
  q <= not d;
  process (d) is
  begin
    report "d = " & to_string(d);
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  constant N : natural := 4;
  signal a, b : bit := '0';
  signal lo : bit_vector(1 downto 0) := "01";
  signal wide : bit_vector(4 downto 0) := "00110";
  signal q : bit_vector(N - 1 downto 0);
  signal r : bit_vector(N - 1 downto 0);
  component sub is
    generic (W : natural := 4);
    port (d : in bit_vector(W - 1 downto 0); q : out bit_vector(W - 1 downto 0));
  end component sub;
begin
  u : entity work.sub
    generic map (W => N)
    port map (d(N - 1) => a, d(N - 2) => b, d(N / 2 - 1 downto 0) => lo, q(N - 1 downto N / 2) => q(1 downto 0),
              q(N / 2 - 1 downto 0) => q(3 downto 2));
  c : component sub
    generic map (W => N)
    port map (d(N - 1 downto 1) => wide(2 downto 0), d(0) => a, q(N - 1) => r(0), q(N - 2 downto 0) => r(N - 1 downto 1));
  process is
  begin
    wait for 1 ns;
    a <= '1';
    b <= '1';
    wait for 1 ns;
    report "q = " & to_string(q) & ", r = " & to_string(r);
    wait;
  end process;
end architecture sim;
