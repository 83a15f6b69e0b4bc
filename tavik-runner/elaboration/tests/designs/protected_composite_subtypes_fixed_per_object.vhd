entity tb is end;
architecture a of tb is
  type box_t is protected
    procedure set(n : integer);
    impure function get return bit_vector;
    impure function report_all return string;
  end protected;
  type box_t is protected body
    variable lim : integer := 4;
    subtype w_t is bit_vector(lim - 1 downto 0);
    subtype v_t is w_t;
    type pair_t is array (0 to 1) of w_t;
    type grid_t is array (1 to lim, 0 to lim / 2) of bit;
    type row_t is array (0 to lim - 2) of integer;
    type rec_t is record
      a : w_t;
      b : bit;
    end record;
    variable w : w_t := (others => '0');
    variable p : pair_t := (others => (others => '1'));
    procedure set(n : integer) is
    begin
      w := (others => '1');
      lim := n;
    end procedure;
    impure function get return bit_vector is
      variable r : rec_t;
    begin
      r.a := w;
      return r.a & p(1);
    end function;
    impure function report_all return string is
      variable x : v_t := (others => '0');
      variable g : grid_t;
      variable count : natural := 0;
    begin
      for i in w_t'reverse_range loop
        count := count + i;
      end loop;
      x(x'high) := '1';
      return integer'image(w_t'length) & " " & integer'image(v_t'high) & " "
        & integer'image(pair_t'length) & " " & integer'image(p(0)'length) & " "
        & integer'image(grid_t'length(1)) & " " & integer'image(grid_t'length(2)) & " "
        & integer'image(row_t'length) & " " & integer'image(count) & " "
        & to_string(x) & " " & to_string(w_t'(others => '1')) & " "
        & integer'image(lim);
    end function;
  end protected body;
  shared variable box : box_t;
  type inner_t is protected
    procedure shrink;
    impure function len return natural;
  end protected;
  type inner_t is protected body
    variable n : integer := 3;
    subtype s_t is string(1 to n);
    procedure shrink is begin n := 1; end procedure;
    impure function len return natural is
      variable s : s_t := (others => 'x');
    begin return s_t'length + s'length; end function;
  end protected body;
  type outer_t is protected
    procedure shrink;
    impure function len return natural;
  end protected;
  type outer_t is protected body
    variable i : inner_t;
    procedure shrink is begin i.shrink; end procedure;
    impure function len return natural is begin return i.len; end function;
  end protected body;
  shared variable o : outer_t;
begin
  process
    variable other : box_t;
    variable k : integer := 5;
    type loc_t is protected
      procedure bump;
      impure function len return natural;
    end protected;
    type loc_t is protected body
      subtype b_t is bit_vector(0 to k);
      procedure bump is begin k := k + 10; end procedure;
      impure function len return natural is begin return b_t'length; end function;
    end protected body;
    variable l : loc_t;
  begin
    report box.report_all;
    box.set(2);
    report to_string(box.get) & " " & box.report_all;
    other.set(7);
    report other.report_all;
    wait for 1 ns;
    box.set(9);
    report box.report_all;
    o.shrink;
    report integer'image(o.len);
    l.bump;
    report integer'image(l.len) & " " & integer'image(k);
    wait;
  end process;
end;
