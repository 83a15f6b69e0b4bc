entity tb is
  attribute author : string;
  attribute author of tb : entity is "team";
end entity tb;

architecture sim of tb is
  attribute width : natural;
  attribute kind : string;
  signal a, b, c : bit;
  constant k : integer := 3;
  attribute width of a : signal is 1;
  attribute width of others : signal is 8;
  attribute kind of all : constant is "const";
  group pin_pair is (signal, signal);
  group pair_ab : pin_pair (a, b);
  attribute kind of pair_ab : group is "pair";
  attribute kind of lbl : label is "a process";
  function f (x : integer) return integer is
  begin
    return x + 1;
  end function f;
  attribute kind of f : function is "func";
  type state is (s0, s1);
  attribute kind of state : type is "enum";
  attribute kind of s1 : literal is "second";
begin
  lbl : process
  begin
    report "width " & integer'image(a'width) & " " & integer'image(b'width) & " " & integer'image(c'width)
      & " kind " & k'kind & " " & pair_ab'kind & " " & lbl'kind & " " & f'kind & " " & state'kind & " "
      & s1'kind & " author " & tb'author;
    wait;
  end process lbl;
end architecture sim;
