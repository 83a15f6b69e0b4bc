-- A concurrent assertion through a function checks a one-hot state; a broken transition ends the run.
entity tb is
end entity tb;

architecture sim of tb is
  signal state : bit_vector(3 downto 0) := "0001";
  signal step : natural := 0;

  function one_hot (v : bit_vector) return boolean is
    variable ones : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        ones := ones + 1;
      end if;
    end loop;
    return ones = 1;
  end function;
begin
  check : assert one_hot(state) report "state " & to_string(state) & " is not one-hot" severity failure;
  soft : assert state /= "0100" report "passing state 0100" severity warning;

  process
  begin
    for i in 1 to 6 loop
      wait for 10 ns;
      step <= i;
      if i = 5 then
        state <= state or "0010"; -- two bits set
      else
        state <= state(2 downto 0) & state(3);
      end if;
    end loop;
    wait;
  end process;

  observer : process (step)
  begin
    report "step " & integer'image(step) & " at " & time'image(now);
  end process;
end architecture sim;
