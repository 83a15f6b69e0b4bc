-- A component bound by default to an entity of another library that a use clause makes visible: the
-- entity's `is <>` generic subprogram, which the component does not declare, takes the subprogram visible
-- where the instance stands.
entity printer is
  generic (n : integer);
end entity;

architecture a of printer is
begin
  process begin
    wait for 1 ns;
    report "work printer " & integer'image(n);
    wait;
  end process;
end architecture;

library l2;
entity tb is end entity;

architecture a of tb is
  function to_str(x : integer) return string is
  begin
    return "outer " & integer'image(x);
  end function;
  component printer is
    generic (n : integer);
  end component;
begin
  u1 : printer generic map (n => 1);
  u3 : entity l2.printer generic map (n => 3);
  b : block
    use l2.printer;
    component printer is
      generic (n : integer);
    end component;
  begin
    u2 : printer generic map (n => 2);
  end block;
end architecture;
