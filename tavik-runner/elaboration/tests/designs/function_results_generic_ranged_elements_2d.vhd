-- A function returns 2-D aggregates whose elements have a range from a generic, one dimension descending,
-- called often enough to run compiled; then an element outside the range is an error.
entity tb is
  generic (N : positive := 3);
end entity;
architecture sim of tb is
  subtype i_t is natural range 0 to N;
  type m_t is array (natural range <>, natural range <>) of i_t;
  function grid(k : natural) return m_t is
  begin
    return (1 downto 0 => (0 to 2 => k mod (N + 1)));
  end function;
  function corner(m : m_t) return i_t is
  begin
    return m(m'left(1), m'right(2));
  end function;
begin
  process
    variable m : m_t(1 downto 0, 0 to 2);
    variable s : natural := 0;
  begin
    for i in 1 to 30 loop
      m := grid(i);
      s := s + m(0, 2) + corner(grid(i + 1));
    end loop;
    report "s " & integer'image(s) & " left " & integer'image(m'left(1)) & " right " &
      integer'image(m'right(2));
    m(1, 0) := corner(grid(N)) + 1;
    report "unreachable";
    wait;
  end process;
end architecture;
