library common;
context common.common_ctx;
architecture saturating of adder is
begin
  process (a, b)
    variable sum : unsigned(8 downto 0);
  begin
    sum := ('0' & unsigned(a)) + unsigned(b);
    if sum(8) = '1' then
      y <= (others => '1');
    else
      y <= std_ulogic_vector(sum(7 downto 0));
    end if;
  end process;
end architecture saturating;
