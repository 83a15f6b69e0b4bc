entity tb is
end entity tb;

architecture sim of tb is
  type int_ptr is access integer;
  type ptr_ptr is access int_ptr;
  type item is record
    name : string(1 to 2);
    qty : natural;
  end record;
  type items is array (positive range <>) of item;
  type items_ptr is access items;
begin
  process
    variable pp : ptr_ptr := new int_ptr'(new integer'(5));
    variable list : items_ptr;
    variable sum : natural := 0;
  begin
    pp.all.all := pp.all.all + 1;
    assert pp.all.all = 6;
    list := new items'(("ab", 2), ("cd", 3), ("ef", 4));
    for i in list'range loop
      sum := sum + list(i).qty;
    end loop;
    list(2).qty := 10;
    assert sum = 9 and list.all(2).qty = 10 and list(3).name = "ef" and list'length = 3;
    list := new items(1 to 2);
    assert list(1).qty = 0 and list(2).name = (1 to 2 => nul);
    deallocate(pp.all);
    assert pp.all = null;
    deallocate(pp);
    report "access " & integer'image(sum) & " " & integer'image(list'length);
    wait;
  end process;
end architecture sim;
