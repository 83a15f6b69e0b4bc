entity tb is
end entity tb;

architecture sim of tb is
  type text_ptr is access string;
begin
  process
    variable t : text_ptr;
  begin
    t := new string'("abc");
    report "length " & integer'image(t'length);
    deallocate(t);
    report "length " & integer'image(t'length);
    wait;
  end process;
end architecture sim;
