entity tb is
end entity;
architecture a of tb is
  function f(n : natural) return natural is
  begin
    if n = 0 then return 0; end if;
    return 1 + f(n - 1);
  end function;
begin
  process begin
    report integer'image(f(1000000));
    wait;
  end process;
end architecture;
