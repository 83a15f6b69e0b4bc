entity tb is
end entity;
architecture a of tb is
  function f(n : integer) return integer is
  begin
    return f(n + 1) + 1;
  end function;
begin
  process begin
    report integer'image(f(0));
    wait;
  end process;
end architecture;
