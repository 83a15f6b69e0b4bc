-- In the declarative part of a subprogram, a constant after a nested function's body calls it freely; one
-- before the body calls it before the body is elaborated, an error when the subprogram runs, at that call.
entity tb is
end entity;

architecture a of tb is
  function after_body return integer is
    function inner return integer is
    begin
      return 1;
    end function;
    constant c : integer := inner + 1;
  begin
    return c;
  end function;

  function before_body return integer is
    function inner return integer;
    constant c : integer := inner;
    function inner return integer is
    begin
      return 1;
    end function;
  begin
    return c;
  end function;
begin
  process
    variable v : integer;
  begin
    report "after " & integer'image(after_body);
    v := before_body;
    report "not reached " & integer'image(v);
    wait;
  end process;
end architecture;
