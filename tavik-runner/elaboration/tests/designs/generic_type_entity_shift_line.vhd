entity shift_line is
  generic (type element_t; init : element_t; DEPTH : positive := 3);
  port (clk : in bit; d : in element_t; q : out element_t);
end entity;

architecture rtl of shift_line is
  type items_t is array (0 to DEPTH - 1) of element_t;
begin
  process (clk)
    variable items : items_t;
    variable started : boolean := false;
  begin
    if not started then
      for i in items'range loop
        items(i) := init;
      end loop;
      started := true;
    end if;
    if clk = '1' then
      for k in DEPTH - 1 downto 1 loop
        items(k) := items(k - 1);
      end loop;
      items(0) := d;
      q <= items(DEPTH - 1);
    end if;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  signal d, q : integer := 0;
  signal cd, cq : character := ' ';
begin
  u_int : entity work.shift_line generic map (element_t => integer, init => -1) port map (clk, d, q);
  u_chr : entity work.shift_line generic map (element_t => character, init => '.', DEPTH => 2)
    port map (clk, cd, cq);
  process
  begin
    for i in 1 to 5 loop
      d <= i * 10;
      cd <= character'val(character'pos('a') + i - 1);
      wait for 1 ns;
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
      report "step " & integer'image(i) & ": q=" & integer'image(q) & " cq=" & cq;
    end loop;
    wait;
  end process;
end architecture;
