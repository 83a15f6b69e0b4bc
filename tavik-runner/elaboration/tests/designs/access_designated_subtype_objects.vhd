-- Objects whose subtype is that of an allocated object: `p.all'SUBTYPE` takes the index ranges of the
-- object p designates when the declaration is elaborated, and keeps them when p designates another one.
entity tb is end;
architecture a of tb is
  type int_ptr is access integer_vector;
  type line_ptr is access string;
  procedure show(variable p : inout line_ptr) is
    variable copy : p.all'subtype;
  begin
    copy := p.all;
    copy(copy'left) := '*';
    report copy & " " & integer'image(copy'left) & " to " & integer'image(copy'right) & " kept " & p.all;
  end;
begin
  process
    variable p : int_ptr := new integer_vector'(1, 2, 3);
    variable ret : p.all'subtype;
    variable s : line_ptr := new string'("hello");
  begin
    ret := p.all;
    report integer'image(ret(2)) & " " & integer'image(ret'length);
    deallocate(p);
    p := new integer_vector(5 downto 2);
    for i in p.all'range loop p(i) := 10 * i; end loop;
    ret := p(3 downto 2) & ret(0);
    report integer'image(ret(0)) & integer'image(ret(1)) & integer'image(ret(2)) & " " & integer'image(ret'length);
    show(s);
    s := new string(3 to 6);
    s.all := "abcd";
    show(s);
    wait;
  end process;
end;
