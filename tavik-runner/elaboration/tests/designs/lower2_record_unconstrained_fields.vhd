-- Functions returning records whose array elements are unconstrained: each result takes its element
-- bounds from the value returned.
entity tb is
end entity;

architecture sim of tb is
  type packet is record
    tag     : character;
    payload : bit_vector;
    name    : string;
  end record;

  function build(n : natural; t : character) return packet is
    variable data : bit_vector(n - 1 downto 0) := (others => '1');
  begin
    if n > 0 then
      data(0) := '0';
    end if;
    return (tag => t, payload => data, name => "pkt" & integer'image(n));
  end function;

  function widen(p : packet) return packet is
  begin
    return (tag => p.tag, payload => p.payload & "00", name => p.name & "+");
  end function;

  function describe(p : packet) return string is
  begin
    return p.tag & " " & to_string(p.payload) & " " & p.name & " left " & integer'image(p.payload'left)
      & " len " & integer'image(p.payload'length);
  end function;
begin
  process
    variable p : packet(payload(3 downto 0), name(1 to 4));
    variable q : packet(payload(0 to 5), name(1 to 5));
  begin
    report describe(build(3, 'a'));
    report describe(build(0, 'z'));
    p := build(4, 'b');
    report describe(p);
    q := widen(p);
    report describe(q) & " q left " & integer'image(q.payload'left);
    report describe(widen(widen(build(1, 'c'))));
    report "equal " & boolean'image(build(2, 'd') = build(2, 'd')) & " "
      & boolean'image(build(2, 'd') = build(3, 'd'));
    p := build(5, 'e');
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
