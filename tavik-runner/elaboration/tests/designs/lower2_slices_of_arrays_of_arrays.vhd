-- Slices of arrays whose elements are arrays: reading, writing, and their bounds.
entity tb is
end entity;

architecture sim of tb is
  subtype byte is bit_vector(7 downto 0);
  type bytes is array (natural range <>) of byte;
  type grid is array (1 to 4) of string(1 to 3);

  function image(b : bytes) return string is
  begin
    if b'length = 0 then
      return "(null)";
    end if;
    return to_hstring(b(b'left)) & image(b(b'left + 1 to b'right));
  end function;
begin
  process
    variable mem : bytes(0 to 5) := (x"00", x"11", x"22", x"33", x"44", x"55");
    variable win : bytes(0 to 1);
    variable g : grid := ("abc", "def", "ghi", "jkl");
  begin
    report image(mem);
    report image(mem(2 to 4));
    win := mem(3 to 4);
    report image(win) & " left " & integer'image(win'left);
    mem(0 to 1) := mem(4 to 5);
    report image(mem);
    mem(1 to 4) := mem(0 to 3);
    report image(mem);
    report to_string(mem(2)(3 downto 0)) & " " & to_hstring(mem(5)(7 downto 4));
    mem(2)(7 downto 4) := "1010";
    report image(mem(2 to 2));
    report g(2) & g(3)(2 to 3) & " " & integer'image(g(2 to 3)'length);
    g(1 to 2) := g(3 to 4);
    report g(1) & g(2) & g(3) & g(4);
    report boolean'image(g(1 to 2) = g(3 to 4)) & " " & boolean'image(mem(0 to 1) = mem(4 to 5));
    wait;
  end process;
end architecture;
