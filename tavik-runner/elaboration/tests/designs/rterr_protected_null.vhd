entity tb is
end entity tb;

architecture sim of tb is
  type int_ptr is access integer;
  type counter is protected
    procedure bump;
    impure function value return integer;
  end protected;
  type counter is protected body
    variable count : int_ptr;
    procedure bump is
    begin
      count.all := count.all + 1;
    end procedure bump;
    impure function value return integer is
    begin
      return count.all;
    end function value;
  end protected body;
  shared variable c : counter;
begin
  process
  begin
    wait for 4 ns;
    c.bump;
    report "value " & integer'image(c.value);
    wait;
  end process;
end architecture sim;
