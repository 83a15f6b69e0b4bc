entity tb is
  generic (STEP : natural := 3);
  type acc_t is protected
    procedure add;
    impure function get return natural;
  end protected;
end entity;
architecture a of tb is
  constant OFFSET : natural := 100;
  type acc_t is protected body
    variable n : natural := OFFSET;
    procedure add is begin n := n + STEP; end procedure;
    impure function get return natural is begin return n; end function;
  end protected body;
  shared variable c : acc_t;
begin
  process
  begin
    c.add; c.add;
    report "get " & integer'image(c.get);
    wait;
  end process;
end;
