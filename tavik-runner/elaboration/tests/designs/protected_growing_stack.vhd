entity tb is
end entity;
architecture a of tb is
  type int_vec_ptr is access integer_vector;
  type stack is protected
    procedure push(x : integer);
    impure function pop return integer;
    impure function depth return natural;
    impure function capacity return natural;
  end protected;
  type stack is protected body
    variable data : int_vec_ptr := new integer_vector(0 to 1);
    variable top : natural := 0;
    procedure push(x : integer) is
      variable bigger : int_vec_ptr;
    begin
      if top > data'high then
        bigger := new integer_vector(0 to 2 * data'length - 1);
        bigger(0 to data'high) := data.all;
        deallocate(data);
        data := bigger;
      end if;
      data(top) := x;
      top := top + 1;
    end procedure;
    impure function pop return integer is
    begin
      top := top - 1;
      return data(top);
    end function;
    impure function depth return natural is
    begin
      return top;
    end function;
    impure function capacity return natural is
    begin
      return data'length;
    end function;
  end protected body;
begin
  process
    variable st : stack;
    variable s : integer := 0;
  begin
    for i in 1 to 9 loop
      st.push(i * 11);
    end loop;
    report "depth=" & integer'image(st.depth) & " cap=" & integer'image(st.capacity);
    while st.depth > 0 loop
      s := s + st.pop;
    end loop;
    report "sum=" & integer'image(s);
    wait;
  end process;
end architecture;
