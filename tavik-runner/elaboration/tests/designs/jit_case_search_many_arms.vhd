library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type opcode is (op_nop, op_add, op_sub, op_and, op_or, op_xor, op_shl, op_shr, op_ld, op_st, op_jmp, op_jz, op_jnz, op_call, op_ret, op_halt, op_in, op_out, op_push, op_pop);
  function pick(x : integer) return integer is
  begin
    case x is
      when -2147483647 => return 1;
      when -1000000 => return 4;
      when -77 => return 7;
      when -1 => return 10;
      when 0 => return 13;
      when 1 => return 16;
      when 2 => return 19;
      when 3 => return 22;
      when 5 => return 25;
      when 8 => return 28;
      when 13 => return 31;
      when 21 => return 34;
      when 34 => return 37;
      when 55 => return 40;
      when 89 => return 43;
      when 144 => return 46;
      when 233 => return 49;
      when 377 => return 52;
      when 610 => return 55;
      when 987 => return 58;
      when 1597 => return 61;
      when 2584 => return 64;
      when 4181 => return 67;
      when 6765 => return 70;
      when 10946 => return 73;
      when 1000000 => return 76;
      when 2147483647 => return 79;
      when 100 to 120 => return 500;
      when others => return -1;
    end case;
  end function;
  function cost(op : opcode) return natural is
  begin
    case op is
      when op_nop => return 2;
      when op_add => return 3;
      when op_sub => return 6;
      when op_and => return 11;
      when op_or => return 18;
      when op_xor => return 27;
      when op_shl => return 38;
      when op_shr => return 51;
      when op_ld => return 66;
      when op_st => return 83;
      when op_jmp => return 102;
      when op_jz => return 123;
      when op_jnz => return 146;
      when op_call => return 171;
      when op_ret => return 198;
      when op_halt => return 227;
      when op_in => return 258;
      when op_out => return 291;
      when others => return 999;
    end case;
  end function;
  function rom(a : natural) return std_logic_vector is
  begin
    case a is
      when 0 => return x"0011";
      when 1 => return x"9E48";
      when 2 => return x"3C7F";
      when 3 => return x"DAB6";
      when 4 => return x"78ED";
      when 5 => return x"1724";
      when 6 => return x"B55B";
      when 7 => return x"5392";
      when 8 => return x"F1C9";
      when 9 => return x"9000";
      when 10 => return x"2E37";
      when 11 => return x"CC6E";
      when 12 => return x"6AA5";
      when 13 => return x"08DC";
      when 14 => return x"A713";
      when 15 => return x"454A";
      when 16 => return x"E381";
      when 17 => return x"81B8";
      when 18 => return x"1FEF";
      when 19 => return x"BE26";
      when 20 => return x"5C5D";
      when 21 => return x"FA94";
      when 22 => return x"98CB";
      when 23 => return x"3702";
      when 24 => return x"D539";
      when 25 => return x"7370";
      when 26 => return x"11A7";
      when 27 => return x"AFDE";
      when 28 => return x"4E15";
      when 29 => return x"EC4C";
      when 30 => return x"8A83";
      when 31 => return x"28BA";
      when 32 => return x"C6F1";
      when 33 => return x"6528";
      when 34 => return x"035F";
      when 35 => return x"A196";
      when 36 => return x"3FCD";
      when 37 => return x"DE04";
      when 38 => return x"7C3B";
      when 39 => return x"1A72";
      when 40 => return x"B8A9";
      when 41 => return x"56E0";
      when 42 => return x"F517";
      when 43 => return x"934E";
      when 44 => return x"3185";
      when 45 => return x"CFBC";
      when 46 => return x"6DF3";
      when 47 => return x"0C2A";
      when 48 => return x"AA61";
      when 49 => return x"4898";
      when 50 => return x"E6CF";
      when 51 => return x"8506";
      when 52 => return x"233D";
      when 53 => return x"C174";
      when 54 => return x"5FAB";
      when 55 => return x"FDE2";
      when 56 => return x"9C19";
      when 57 => return x"3A50";
      when 58 => return x"D887";
      when 59 => return x"76BE";
      when 60 => return x"14F5";
      when 61 => return x"B32C";
      when 62 => return x"5163";
      when 63 => return x"EF9A";
      when others => return "XXXXXXXXXXXXXXXX";
    end case;
  end function;
begin
  process
    variable total : integer := 0;
    variable acc : unsigned(15 downto 0) := (others => '0');
    variable probe : integer;
    variable n : natural := 0;
    type int_list is array (natural range <>) of integer;
    constant probes : int_list := (-2147483647, -2147483646, -1000000, -999999, -78, -77, -76, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 99, 100, 110, 120, 121, 6765, 10946, 10947, 999999, 1000000, 1000001, 2147483646, 2147483647);
  begin
    for round in 1 to 40 loop
      for k in probes'range loop
        probe := pick(probes(k));
        total := total + probe * (k + 1);
        if round = 1 then
          report "pick(" & integer'image(probes(k)) & ") = " & integer'image(probe);
        end if;
      end loop;
      for op in opcode loop
        total := total + cost(op);
        if round = 1 then
          report "cost(" & opcode'image(op) & ") = " & integer'image(cost(op));
        end if;
      end loop;
      for a in 0 to 69 loop
        if a < 64 then
          acc := rotate_left(acc, 1) xor unsigned(rom(a));
        else
          n := n + 1;
          assert rom(a) = "XXXXXXXXXXXXXXXX" report "others arm" severity failure;
        end if;
      end loop;
      acc := acc + to_unsigned(round, 16);
      -- A case inside the process itself.
      case total mod 37 is
        when 0 => n := n + 1;
        when 1 => n := n + 2;
        when 2 => n := n + 3;
        when 3 => n := n + 5;
        when 4 => n := n + 7;
        when 5 => n := n + 11;
        when 6 => n := n + 13;
        when 7 => n := n + 17;
        when 8 => n := n + 19;
        when 9 => n := n + 23;
        when 10 => n := n + 29;
        when 11 => n := n + 31;
        when others => n := n + 100;
      end case;
      wait for 1 ns;
    end loop;
    report "total=" & integer'image(total) & " acc=" & to_hstring(acc) & " n=" & integer'image(n);
    wait;
  end process;
end;
