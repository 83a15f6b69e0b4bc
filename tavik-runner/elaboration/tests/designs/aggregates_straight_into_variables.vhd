entity tb is
end entity;

architecture a of tb is
  subtype digit is integer range 0 to 9;
  type matrix is array (0 to 2, 0 to 3) of digit;
  type row is array (0 to 3) of digit;
  type rows is array (0 to 2) of row;
  type digits is array (natural range <>) of digit;
  subtype quad is digits(0 to 3);
  subtype shifted is digits(1 to 4);
  type triple is record
    a, b : integer;
    c : bit_vector(1 downto 0);
  end record;
  signal level : natural := 4;
begin
  process
    variable m : matrix;
    variable g : rows;
    variable q : quad;
    variable r : triple;
    alias first is r.a;
    variable x : integer := 3;
    variable n : natural := 2;
    variable i : integer := 5;
    impure function peek return integer is
    begin
      return r.b;
    end function;
  begin
    m := (others => (others => x));
    g := (others => (others => level));
    report "m " & integer'image(m(0, 0)) & integer'image(m(2, 3)) & " g " & integer'image(g(0)(0)) &
      integer'image(g(2)(3));
    m(1, 1) := 8;
    m := (others => (others => m(1, 1)));
    report "m " & integer'image(m(0, 0)) & integer'image(m(2, 3));
    q := quad'(others => n);
    report "q " & integer'image(q(0)) & integer'image(q(3));
    q := shifted'(others => 1);
    report "q " & integer'image(q(0)) & integer'image(q(3));
    r := (x, x + 1, "10");
    report "r " & integer'image(r.a) & integer'image(r.b) & to_string(r.c);
    r := (r.b, r.a, r.c);
    report "r " & integer'image(r.a) & integer'image(r.b) & to_string(r.c);
    r := (first + 5, 5, "11");
    report "r " & integer'image(r.a) & integer'image(r.b) & to_string(r.c);
    r := (peek, 7, "01");
    report "r " & integer'image(r.a) & integer'image(r.b) & to_string(r.c);
    r := (b => 8, c => "11", others => 0);
    report "r " & integer'image(r.a) & integer'image(r.b) & to_string(r.c);
    n := natural(i);
    i := integer(level) + natural'(n);
    report "n " & integer'image(n) & " i " & integer'image(i);
    wait for 1 ns;
    x := 10;
    m := (others => (others => x));
    report "not reached";
    wait;
  end process;
end architecture;
