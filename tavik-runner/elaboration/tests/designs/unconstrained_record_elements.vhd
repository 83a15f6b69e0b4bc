-- Records with unconstrained array elements, constrained by objects, aggregates and parameters.
entity tb is end;
architecture a of tb is
  type packet is record
    tag : integer;
    data : bit_vector;
  end record;
  subtype byte_packet is packet(data(7 downto 0));
  function weight(p : packet) return integer is
    variable n : integer := 0;
  begin
    for k in p.data'range loop
      if p.data(k) = '1' then n := n + 1; end if;
    end loop;
    return p.tag * 100 + n;
  end function;
  signal s : byte_packet := (tag => 1, data => x"0f");
begin
  process
    variable v : packet(data(0 to 3)) := (tag => 2, data => "1010");
    constant c : packet := (tag => 3, data => "111");
  begin
    report integer'image(weight(v)) & " " & integer'image(weight(c));
    report integer'image(c.data'length) & " " & integer'image(v.data'left);
    wait for 0 ns;
    report integer'image(weight(s)) & " " & integer'image(s.data'high);
    s.data <= x"ff";
    wait for 0 ns;
    report integer'image(weight(s));
    wait;
  end process;
end;
