entity tb is
end entity tb;

architecture sim of tb is
  type int_vec is array (natural range <>) of integer;
  type int_vec_ptr is access int_vec;

  type bag is protected
    procedure add(v : integer);
    procedure take(v : out integer; found : out boolean);
    impure function contents return int_vec;
    impure function count return natural;
    procedure clear;
  end protected bag;

  type bag is protected body
    variable items : int_vec_ptr := new int_vec(1 to 0);
    procedure add(v : integer) is
      variable grown : int_vec_ptr := new int_vec(0 to items'length);
    begin
      grown(0 to items'length - 1) := items.all;
      grown(items'length) := v;
      deallocate(items);
      items := grown;
    end procedure;
    procedure take(v : out integer; found : out boolean) is
      variable shrunk : int_vec_ptr;
    begin
      found := items'length > 0;
      if items'length = 0 then
        v := 0;
        return;
      end if;
      v := items(items'left);
      shrunk := new int_vec'(items(items'left + 1 to items'right));
      deallocate(items);
      items := shrunk;
    end procedure;
    impure function contents return int_vec is
    begin
      return items.all;
    end function;
    impure function count return natural is
    begin
      return items'length;
    end function;
    procedure clear is
    begin
      deallocate(items);
      items := new int_vec(1 to 0);
    end procedure;
  end protected body bag;

  -- a protected type whose body holds another protected object
  type pair_of_bags is protected
    procedure add_both(v : integer);
    impure function total return natural;
  end protected pair_of_bags;

  type pair_of_bags is protected body
    variable left_bag, right_bag : bag;
    procedure add_both(v : integer) is
    begin
      left_bag.add(v);
      right_bag.add(-v);
      right_bag.add(v);
    end procedure;
    impure function total return natural is
    begin
      return left_bag.count + right_bag.count;
    end function;
  end protected body pair_of_bags;

  function sum(v : int_vec) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end function;

  shared variable shared_bag : bag;
begin
  producers : for k in 1 to 3 generate
    process
    begin
      wait for k * 1 ns;
      shared_bag.add(k * 10);
      wait;
    end process;
  end generate;

  process
    variable b : bag;
    variable pb : pair_of_bags;
    variable v : integer;
    variable found : boolean;
  begin
    b.add(4);
    b.add(7);
    b.add(-2);
    assert b.count = 3 and sum(b.contents) = 9 and b.contents = (4, 7, -2);
    b.take(v, found);
    assert found and v = 4 and b.contents = (7, -2);
    b.clear;
    b.take(v, found);
    assert not found and v = 0 and b.count = 0;
    pb.add_both(5);
    pb.add_both(6);
    assert pb.total = 6;
    wait for 5 ns;
    assert shared_bag.contents = (10, 20, 30);
    report "protected " & integer'image(shared_bag.count) & " " & integer'image(sum(shared_bag.contents)) & " " & integer'image(pb.total);
    report "done";
    wait;
  end process;
end architecture sim;
