entity tb is
  generic (N : integer := 1000; ROUNDS : integer := 10);
end entity;
architecture a of tb is
  type int_array is array (natural range <>) of integer;
  type arr_ptr is access int_array;
begin
  process
    variable a, b : arr_ptr;
    variable used : natural;
    variable sum : integer := 0;
  begin
    for r in 1 to ROUNDS loop
      a := new int_array(0 to 3);
      used := 0;
      for i in 1 to N loop
        if used = a'length then
          b := new int_array(0 to a'length + a'length / 2 + 1);
          b(0 to used - 1) := a(0 to used - 1);
          deallocate(a);
          a := b;
        end if;
        a(used) := i * r;
        used := used + 1;
      end loop;
      for i in 0 to used - 1 loop
        sum := (sum + a(i)) mod 1000003;
      end loop;
      deallocate(a);
    end loop;
    report "grow " & integer'image(sum);
    wait;
  end process;
end architecture;
