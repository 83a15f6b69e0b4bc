-- A register of any type, with a generic type and a generic function to show it.
entity typed_reg is
  generic (type data_t; RESET : data_t; function show(d : data_t) return string);
  port (clk : in bit; d : in data_t; q : out data_t);
end entity typed_reg;

architecture rtl of typed_reg is
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      q <= d;
      report "reg takes " & show(d);
    end if;
  end process;
end architecture rtl;
