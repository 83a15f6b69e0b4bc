entity tb is
end entity;

architecture sim of tb is
  signal v : bit_vector(0 to 3) := "0000";
  signal s : integer := 0;

  -- Implicit signals of the architecture's signals read in one of its functions.
  impure function settled return boolean is
  begin
    return s'stable(2 ns) and v'quiet(1 ns);
  end function;
begin
  v <= "0110" after 5 ns, "0111" after 8 ns;
  s <= 1 after 1 ns;

  -- A composite signal is stable while none of its elements has an event.
  watch : process
  begin
    wait on v'stable(2 ns);
    report "v'stable(2 ns) = " & boolean'image(v'stable(2 ns)) & ", settled = " & boolean'image(settled);
    if now > 9 ns then
      wait;
    end if;
  end process;

  changes : process
  begin
    wait on v;
    report "v changed, v'stable = " & boolean'image(v'stable) & ", v(1)'stable = " & boolean'image(v(1)'stable);
  end process;
end architecture;
