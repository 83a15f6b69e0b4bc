-- Slices whose discrete range is a subtype name or a subtype indication with a range constraint: read and
-- assigned in variables and signals, associated as actuals of entity and component ports, and slicing
-- formals in port maps.
entity flip is
  port (d : in bit_vector(3 downto 0); q : out bit_vector(3 downto 0));
end entity flip;

architecture rtl of flip is
begin
  q <= not d;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  subtype low_t is natural range 3 downto 0;
  subtype high_t is natural range 7 downto 4;
  subtype idx_t is integer range 2 to 4;
  type table_t is array (integer range <>) of integer;
  component flip is
    port (d : in bit_vector(3 downto 0); q : out bit_vector(3 downto 0));
  end component flip;
  signal v : bit_vector(7 downto 0) := x"a5";
  signal w : bit_vector(7 downto 0) := x"00";
  signal t : bit_vector(3 downto 0);
  signal u : bit_vector(7 downto 0) := x"00";
begin
  t <= v(high_t);
  u(low_t) <= v(natural range 7 downto 4);
  e : entity work.flip port map (d => v(low_t), q => w(high_t));
  c : flip port map (d => v(high_t), q => w(natural range 3 downto 0));
  f : entity work.flip port map (d(low_t) => v(high_t), q(3 downto 2) => u(7 downto 6),
                                 q(natural range 1 downto 0) => u(5 downto 4));

  process
    variable x : bit_vector(7 downto 0) := x"3c";
    variable y : bit_vector(3 downto 0);
    variable tab : table_t(0 to 5) := (0, 10, 20, 30, 40, 50);
    variable part : table_t(0 to 2);
  begin
    y := x(high_t);
    report "y=" & to_string(y);
    x(low_t) := "1001";
    report "x=" & to_string(x);
    y := x(natural range 5 downto 2);
    report "y2=" & to_string(y);
    part := tab(idx_t);
    report "part=" & integer'image(part(0)) & "," & integer'image(part(2));
    tab(idx_t) := (7, 8, 9);
    report "tab=" & integer'image(tab(1)) & "," & integer'image(tab(3)) & "," & integer'image(tab(5));
    wait for 1 ns;
    report "t=" & to_string(t) & " u=" & to_string(u) & " w=" & to_string(w);
    wait;
  end process;
end architecture sim;
