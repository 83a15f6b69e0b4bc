entity tb is
end entity tb;

architecture sim of tb is
  attribute kind : character;
  signal a, b : bit;
  signal c, d, e : integer;
  attribute kind of a : signal is 'x';
  attribute kind of others : signal is 'o';
  constant k1, k2 : natural := 4;
  attribute kind of all : constant is 'k';
  type state is (idle, run);
  attribute kind of state : type is 't';
begin
  process
  begin
    assert a'kind = 'x';
    assert b'kind = 'o' and c'kind = 'o' and d'kind = 'o' and e'kind = 'o';
    assert k1'kind = 'k' and k2'kind = 'k';
    assert state'kind = 't';
    report "kinds " & a'kind & b'kind & e'kind & k2'kind & state'kind;
    wait;
  end process;
end architecture sim;
