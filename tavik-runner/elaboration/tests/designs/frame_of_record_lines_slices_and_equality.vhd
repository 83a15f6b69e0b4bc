entity tb is end;
architecture a of tb is
  type pix is record r, g, b : natural range 0 to 255; tag : bit_vector(1 downto 0); end record;
  type line_t is array (natural range <>) of pix;
  type frame is array (0 to 1) of line_t(0 to 2);
  function bright(l : line_t) return natural is
    variable s : natural := 0;
  begin
    for i in l'range loop s := s + l(i).r + l(i).g + l(i).b; end loop;
    return s;
  end;
begin
  process
    variable f : frame := (others => (others => (0, 0, 0, "00")));
    variable l : line_t(5 downto 3);
  begin
    f(1)(2) := (r => 10, g => 20, b => 30, tag => "11");
    f(0) := (0 => (1, 2, 3, "01"), others => (4, 5, 6, "10"));
    l := f(0);
    report "b0 " & integer'image(bright(f(0))) & " b1 " & integer'image(bright(f(1))) & " l5 " & integer'image(l(5).r) & " l3 " & integer'image(l(3).b) & " tag " & to_string(l(4).tag);
    report "eq " & boolean'image(f(0)(1) = f(0)(2)) & " " & boolean'image(f(0) = l) & " " & boolean'image(f(1)(2).tag(1) = '1');
    l(4 downto 3) := f(1)(1 to 2);
    report "l3 " & integer'image(l(3).g);
    wait;
  end process;
end;
