-- One component bound by default in several places: each instance's generic subprogram with an `is <>`
-- default takes the subprogram visible where that instance stands, in the architecture or in a block
-- that declares its own, and an instance of a component whose entity has no generic subprogram beside.
entity printer is
  generic (init : integer; function to_str(x : integer) return string is <>);
end entity;
architecture a of printer is
begin
  process
  begin
    report "printer: " & to_str(init);
    wait;
  end process;
end architecture;

entity plain is
  generic (init : integer);
end entity;
architecture a of plain is
begin
  process
  begin
    report "plain: " & integer'image(init);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture a of tb is
  component printer is
    generic (init : integer);
  end component;
  component plain is
    generic (init : integer);
  end component;
  function to_str(x : integer) return string is
  begin
    return "outer " & integer'image(x);
  end function;
begin
  u1 : printer generic map (init => 1);
  inner : block
    function to_str(x : integer) return string is
    begin
      return "inner " & integer'image(x);
    end function;
  begin
    u2 : printer generic map (init => 2);
    p : plain generic map (init => 3);
  end block;
  u3 : printer generic map (init => 4);
end architecture;
