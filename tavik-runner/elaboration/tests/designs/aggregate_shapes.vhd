-- Aggregates in the shapes users write: matrices sized by generics and parameters, rows as string
-- literals, slices of the aggregate's own type, named choices of unconstrained elements, allocators.
entity tb is
  generic (ROWS : natural := 3; COLS : natural := 4);
end entity tb;

architecture sim of tb is
  subtype word_t is bit_vector(7 downto 0);
  type bit_matrix is array (natural range <>, natural range <>) of bit;
  type int_matrix is array (natural range <>, natural range <>) of integer;
  type char_matrix is array (natural range <>, natural range <>) of character;
  type vector_list is array (natural range <>) of bit_vector;
  type int_list is array (natural range <>) of integer;
  type word_list is array (natural range <>) of word_t;
  type triple is record
    a, b, c : integer;
  end record;
  type triple_ptr is access triple;
  type packet is record
    data  : word_t;
    valid : bit;
  end record;
  type packet_ptr is access packet;

  signal grid : bit_matrix(0 to ROWS - 1, 0 to COLS - 1) := (others => (others => '0'));
  signal nibble : bit_vector(3 downto 0) := "1010";
  signal bus_word : word_t;

  constant table : int_matrix := ((1, 2, 3), (4, 5, 6));
  constant letters : char_matrix := (('a', 'b'), ('c', 'd'));
  constant pair : vector_list := (0 => "01", 1 => "10");
  constant wide : vector_list := (2 to 3 => "111");
  constant sparse : int_list := (5 => 50, 6 => 60);
  constant empty : string := (1 to 0 => ' ');
  constant by_row : int_matrix := (1 => (1, 2), 2 => (3, 4));
  constant by_column : int_matrix := ((5 => 1, 6 => 2), (5 => 3, 6 => 4), (5 => 5, 6 => 6));

  function identity(n : natural) return int_matrix is
    variable r : int_matrix(0 to n - 1, 0 to n - 1) := (others => (others => 0));
  begin
    for i in 0 to n - 1 loop
      r(i, i) := 1;
    end loop;
    return r;
  end function;

  function banded(n : natural) return int_matrix is
    variable r : int_matrix(0 to n - 1, 0 to n - 1);
  begin
    r := (0 => (others => 9), 2 => (0 => 7, others => 8), others => (others => 1));
    return r;
  end function;

  function first_row(n : natural) return int_matrix is
    variable r : int_matrix(0 to n - 1, 0 to n - 1);
  begin
    r := ((1, 2, 3), others => (others => 0));
    return r;
  end function;

  function reversed_columns(n : natural) return int_matrix is
    variable r : int_matrix(1 to n, n downto 1);
  begin
    r := (1 to 2 => (others => 5), others => (2 => 7, others => 0));
    return r;
  end function;

  function first_column(n : natural) return int_matrix is
    variable r : int_matrix(0 to n - 1, 0 to n - 1);
  begin
    r := (others => (0 => 1, others => n));
    return r;
  end function;

  -- The elements row by row as the digits of a number in base 3.
  function digits(m : int_matrix) return integer is
    variable s : integer := 0;
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        s := s * 3 + m(i, j);
      end loop;
    end loop;
    return s;
  end function;

  function row_sum(m : int_matrix; i : natural) return integer is
    variable sum : integer := 0;
  begin
    for j in m'range(2) loop
      sum := sum + m(i, j);
    end loop;
    return sum;
  end function;

  procedure show(x : word_t) is
  begin
    report "show " & to_string(x);
  end procedure;
begin
  process
    variable m : int_matrix(0 to 2, 0 to 2);
    variable glyph : char_matrix(0 to 1, 0 to 3);
    variable low : bit_vector(3 downto 0) := "0011";
    variable w : word_t;
    variable u : bit_vector(0 to 7);
    variable k : natural := 2;
    variable t : triple_ptr;
    variable p : packet_ptr;
    variable r : triple := (7, 8, 9);
    variable words : word_list(0 to 2);
  begin
    -- Matrices whose bounds are known only at run time.
    grid(1, 2) <= '1';
    wait for 1 ns;
    report "grid " & to_string(grid(1, 2)) & to_string(grid(2, 3));
    m := identity(3);
    report "identity " & integer'image(m(1, 1)) & integer'image(m(1, 0)) & integer'image(row_sum(m, 2));
    m := banded(3);
    report "banded " & integer'image(row_sum(m, 0)) & " " & integer'image(row_sum(m, 1)) & " " &
      integer'image(m(2, 0)) & integer'image(m(2, 2));
    report "run-time choices " & integer'image(digits(first_row(3))) & " " &
      integer'image(digits(reversed_columns(3))) & " " & integer'image(digits(first_column(2)));
    -- Rows written as string literals.
    glyph := ("#..#", ".##.");
    report "glyph " & glyph(0, 0) & glyph(0, 1) & glyph(1, 1) & glyph(1, 3);
    -- Positional matrices without a constrained context.
    report "table " & integer'image(table(1, 2)) & integer'image(table'length(1)) &
      integer'image(table'length(2)) & integer'image(table'left(2));
    report "letters " & letters(1, 0) & letters(0, 1);
    report "named rows " & integer'image(by_row'left(1)) & integer'image(by_row'right(1)) &
      integer'image(by_row'left(2)) & integer'image(by_row(2, 0));
    report "named columns " & integer'image(by_column'left(1)) & integer'image(by_column'right(2)) &
      integer'image(by_column(2, 5));
    -- Named choices of unconstrained elements, and a null range.
    report "lists " & to_string(pair(1)) & to_string(wide(3)) & integer'image(wide'left) &
      integer'image(sparse'left) & integer'image(sparse(6)) & " " & integer'image(empty'length);
    -- Slices of the aggregate's own type.
    w := (nibble, low);
    report "slices " & to_string(w);
    bus_word <= (low, nibble);
    wait for 1 ns;
    report "signal " & to_string(bus_word);
    w := (7 downto 4 => low, 3 downto 0 => nibble);
    report "ranges " & to_string(w);
    w := (low, '1', others => '0');
    report "others " & to_string(w);
    w := ('1', low(k downto 0), "0000");
    report "run-time slice " & to_string(w);
    u := (0 to 3 => low, 4 to 7 => nibble);
    report "ascending " & to_string(u);
    w := (3 downto 0 => nibble, others => '1');
    report "slice and others " & to_string(w);
    -- Aggregates in constrained contexts.
    show((others => '1'));
    show((7 => '1', others => '0'));
    words := (others => (others => '1'));
    words(1) := (0 => '1', others => '0');
    report "words " & to_string(words(0)) & " " & to_string(words(1));
    -- Allocators.
    t := new triple'(a => 1, others => 0);
    report "alloc " & integer'image(t.a) & integer'image(t.b) & integer'image(t.c);
    t := new triple'(a | b => 5, c => 6);
    report "alloc choices " & integer'image(t.a) & integer'image(t.b) & integer'image(t.c);
    t := new triple'(r);
    report "alloc value " & integer'image(t.a) & integer'image(t.c);
    p := new packet'(data => (others => '1'), valid => '1');
    report "alloc packet " & to_string(p.data) & to_string(p.valid);
    wait;
  end process;
end architecture sim;
