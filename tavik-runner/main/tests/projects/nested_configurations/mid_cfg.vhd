library parts;

configuration mid_mul of mid is
  for struct
    for all : stage
      use entity parts.leaf(mul) generic map (NAME => NAME, GAIN => GAIN + 1);
    end for;
  end for;
end configuration mid_mul;
